/*
 * Turns a capital letter into stroke centre lines fitted to a box. letterStrokes describes each
 * letter as points in the unit square and hands them to a Pen, which maps every point into the box
 * and appends it to a single QPainterPath. Each line or curve call begins a new subpath with
 * moveTo, so the strokes of a letter join up only where a shape restarts at the previous end
 * point.
 */
#include "assets/painter/drawings/glyphs.h"

#include <initializer_list>

namespace nefelio::assets {
namespace {

// Builds a path in the unit square and maps it to the box.
class Pen {
  public:
    explicit Pen(const QRectF& box) : box_(box) {}

    // The first point only moves the pen and each later point draws a straight segment. An empty
    // list adds nothing, and a single point adds just a moveTo.
    Pen& line(std::initializer_list<QPointF> points) {
        bool first = true;
        for (const QPointF& p : points) {
            if (first) {
                path_.moveTo(map(p));
                first = false;
            } else {
                path_.lineTo(map(p));
            }
        }
        return *this;
    }

    // The curve always starts with its own moveTo. Shapes therefore pass the previous end point
    // again as `from` to keep a stroke looking continuous.
    Pen& curve(QPointF from, QPointF c1, QPointF c2, QPointF to) {
        path_.moveTo(map(from));
        path_.cubicTo(map(c1), map(c2), map(to));
        return *this;
    }

    QPainterPath path() const { return path_; }

  private:
    // A linear map: with box (10, 20, 40 x 60), the unit point (0.5, 1) becomes (30, 80). Values
    // outside 0..1, such as the control points of C, O and U, land outside the box.
    QPointF map(QPointF p) const {
        return {box_.left() + p.x() * box_.width(), box_.top() + p.y() * box_.height()};
    }

    QRectF box_;
    QPainterPath path_;
};

}  // namespace

QPainterPath letterStrokes(char letter, const QRectF& box) {
    Pen pen(box);
    switch (letter) {
        case 'A':
            pen.line({{0, 1}, {0.5, 0}, {1, 1}}).line({{0.2, 0.62}, {0.8, 0.62}});
            break;
        case 'B':
            pen.line({{0.62, 0.48}, {0, 0.48}, {0, 0}, {0.6, 0}})
                .curve({0.6, 0}, {0.9, 0}, {0.9, 0.48}, {0.62, 0.48})
                .line({{0.62, 0.48}, {0, 0.48}, {0, 1}, {0.66, 1}})
                .curve({0.66, 1}, {1.02, 1}, {1.02, 0.48}, {0.62, 0.48});
            break;
        case 'C':
            pen.curve({0.95, 0.18}, {0.6, -0.15}, {0, 0.05}, {0, 0.5})
                .curve({0, 0.5}, {0, 0.95}, {0.6, 1.15}, {0.95, 0.82});
            break;
        case 'E':
            pen.line({{1, 0}, {0, 0}, {0, 1}, {1, 1}}).line({{0, 0.5}, {0.75, 0.5}});
            break;
        case 'F':
            pen.line({{1, 0}, {0, 0}, {0, 1}}).line({{0, 0.5}, {0.75, 0.5}});
            break;
        case 'I':
            pen.line({{0.5, 0}, {0.5, 1}}).line({{0.2, 0}, {0.8, 0}}).line({{0.2, 1}, {0.8, 1}});
            break;
        case 'L':
            pen.line({{0, 0}, {0, 1}, {1, 1}});
            break;
        case 'M':
            pen.line({{0, 1}, {0, 0}, {0.5, 0.62}, {1, 0}, {1, 1}});
            break;
        case 'N':
            pen.line({{0, 1}, {0, 0}, {1, 1}, {1, 0}});
            break;
        case 'O':
            // Control points at 1.17 and -0.17 bring each half's midpoint to the box edges: x =
            // 0.125*0.5 + 0.75*1.17 + 0.125*0.5 ≈ 1.0.
            pen.curve({0.5, 0}, {1.17, 0}, {1.17, 1}, {0.5, 1})
                .curve({0.5, 1}, {-0.17, 1}, {-0.17, 0}, {0.5, 0});
            break;
        case 'R':
            pen.line({{0, 1}, {0, 0}, {0.6, 0}})
                .curve({0.6, 0}, {0.98, 0}, {0.98, 0.5}, {0.6, 0.5})
                .line({{0.6, 0.5}, {0, 0.5}})
                .line({{0.5, 0.5}, {1, 1}});
            break;
        case 'S':
            pen.curve({0.92, 0.15}, {0.7, -0.08}, {0.05, -0.05}, {0.08, 0.25})
                .curve({0.08, 0.25}, {0.12, 0.5}, {0.9, 0.45}, {0.93, 0.72})
                .curve({0.93, 0.72}, {0.96, 1.05}, {0.25, 1.08}, {0.05, 0.85});
            break;
        case 'T':
            pen.line({{0, 0}, {1, 0}}).line({{0.5, 0}, {0.5, 1}});
            break;
        case 'U':
            pen.line({{0, 0}, {0, 0.65}})
                .curve({0, 0.65}, {0, 1.1}, {1, 1.1}, {1, 0.65})
                .line({{1, 0.65}, {1, 0}});
            break;
        // Any other character, lowercase included, adds nothing, so the returned path is empty.
        default:
            break;
    }
    return pen.path();
}

}  // namespace nefelio::assets
