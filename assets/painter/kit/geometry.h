// Plane geometry the drawn pictures share, in picture units: the point of a
// segment nearest to a point, and whether a point lies inside a polygon.
#pragma once

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace nefelio::assets {

// How a segment's squared length is reckoned when a point is projected onto it.
// The two ways differ in the last bits; each picture keeps the way it was drawn
// with, so that its pixels stay as they are.
enum class SquaredLength {
    SumOfSquares,  // vx * vx + vy * vy
    HypotSquared,  // std::hypot(vx, vy) squared, for callers that use the length as well
};

// The point of a segment nearest to another point: how far along the segment it
// lies (0 at its start, 1 at its end), the offset from it to the other point, and
// the length of that offset.
struct SegmentNearest {
    double t;
    double dx;
    double dy;
    double distance;
};

// The point of the segment from `a` to `b` nearest to `p`.
template <SquaredLength kSquaredLength = SquaredLength::SumOfSquares>
SegmentNearest nearestOnSegment(QPointF p, QPointF a, QPointF b) {
    const double vx = b.x() - a.x();
    const double vy = b.y() - a.y();
    double squaredLength = 0.0;
    if constexpr (kSquaredLength == SquaredLength::SumOfSquares) {
        squaredLength = vx * vx + vy * vy;
    } else {
        const double length = std::hypot(vx, vy);
        squaredLength = length * length;
    }
    const double t =
        std::clamp(((p.x() - a.x()) * vx + (p.y() - a.y()) * vy) / squaredLength, 0.0, 1.0);
    const double dx = p.x() - (a.x() + t * vx);
    const double dy = p.y() - (a.y() + t * vy);
    return {t, dx, dy, std::hypot(dx, dy)};
}

// Whether (x, y) lies inside `polygon`, closed from its last corner back to its
// first, by the even-odd rule: a ray from the point to the right crosses its
// outline an odd number of times.
inline bool inPolygon(std::span<const QPointF> polygon, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[j];
        if ((a.y() > y) != (b.y() > y) &&
            x < (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()) + a.x()) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace nefelio::assets
