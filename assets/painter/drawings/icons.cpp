#include "assets/painter/drawings/icons.h"

#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>

#include "assets/painter/drawings/icon_palette.h"
#include "assets/painter/kit/geometry.h"
#include "assets/painter/kit/shading.h"

namespace nefelio::assets {
namespace {

constexpr int kIconSize = 32;

// An icon's design: the palette index (or kClear) at a point, in 1x pixels.
using Design = std::function<int(double x, double y)>;

// --- geometry ---------------------------------------------------------------

bool inRect(double x, double y, double left, double top, double right, double bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

// The nearest point of a polyline: its distance, which side of the line the
// point lies on (the outward direction), and how far along the line it is (0..1).
struct Along {
    double distance = 1e9;
    double nx = 0.0;
    double ny = 0.0;
    double t = 0.0;
};

Along nearestOnPolyline(std::span<const QPointF> line, double x, double y) {
    Along best;
    double walked = 0.0;
    double total = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        total += std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y());
    }
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double ax = line[i - 1].x();
        const double ay = line[i - 1].y();
        const double vx = line[i].x() - ax;
        const double vy = line[i].y() - ay;
        const double len = std::hypot(vx, vy);
        // Projected with the square of that same length, as the icons were drawn.
        const SegmentNearest n =
            nearestOnSegment<SquaredLength::HypotSquared>(QPointF(x, y), line[i - 1], line[i]);
        if (n.distance < best.distance) {
            best.distance = n.distance;
            // The side is taken from the segment's own normal, so it is defined on
            // the line itself too.
            const double side = (vx * (y - ay) - vy * (x - ax)) >= 0.0 ? 1.0 : -1.0;
            best.nx = -vy / len * side;
            best.ny = vx / len * side;
            best.t = (walked + n.t * len) / total;
        }
        walked += len;
    }
    return best;
}

// True where `inside` is false but holds within one 1x pixel in any of the eight
// directions: an outline one 1x pixel wide around the shape (two pixels at 2x).
bool ring(const std::function<bool(double, double)>& inside, double x, double y) {
    if (inside(x, y)) {
        return false;
    }
    for (double reach : {0.5, 1.0}) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx != 0 || dy != 0) && inside(x + dx * reach, y + dy * reach)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// --- exit doors -------------------------------------------------------------

constexpr std::array<QPointF, 7> kDoorArrow{{
    {1.0, 14.0},
    {9.0, 14.0},
    {9.0, 10.0},
    {17.5, 16.5},
    {9.0, 23.0},
    {9.0, 19.0},
    {1.0, 19.0},
}};

// Cloud streaks across the doorway's sky, left transparent.
constexpr std::array<std::array<double, 4>, 5> kSkyStreaks{{
    {14.0, 5.0, 20.0, 6.0},
    {21.0, 7.0, 28.0, 8.0},
    {16.0, 9.0, 19.0, 10.0},
    {14.0, 12.0, 18.0, 13.0},
    {22.0, 11.0, 27.0, 12.0},
}};

// The half-open door leaf, hinged on the right jamb, its free edge further away.
constexpr std::array<QPointF, 4> kDoorLeaf{{{30.0, 3.0}, {30.0, 29.0}, {22.0, 26.5}, {22.0, 5.5}}};

int doorway(double x, double y, bool ajar) {
    const auto arrow = [](double px, double py) { return inPolygon(kDoorArrow, px, py); };
    if (arrow(x, y)) {
        // Grey along the upper and left edges inside, lime elsewhere.
        return (!arrow(x, y - 1.0) || !arrow(x - 1.0, y)) ? kGrey : kLime;
    }
    if (ring(arrow, x, y)) {
        return kBlack;
    }
    if (inRect(x, y, 0.0, 30.0, 11.0, 31.0)) {
        return kBlack;  // the floor line
    }
    if (!inRect(x, y, 11.0, 1.0, 32.0, 31.0)) {
        return kClear;
    }
    if (!inRect(x, y, 13.0, 3.0, 30.0, 29.0)) {
        return kBlack;  // the frame
    }
    if (ajar) {
        const auto leaf = [](double px, double py) { return inPolygon(kDoorLeaf, px, py); };
        if (leaf(x, y)) {
            const bool edge = !leaf(x - 1.0, y) || !leaf(x, y - 1.0) || !leaf(x, y + 1.0);
            if (edge) {
                return kGrey;
            }
            return inRect(x, y, 23.0, 15.0, 24.0, 17.0) ? kBlack : kSilver;  // the handle
        }
    } else if (x >= 28.0) {
        return kGrey;  // the leaf, swung right back against the jamb
    }
    if (y < 16.0) {
        for (const auto& s : kSkyStreaks) {
            if (inRect(x, y, s[0], s[1], s[2], s[3])) {
                return kClear;
            }
        }
        return kAqua;
    }
    if (y < 17.0) {
        return kFuchsia;
    }
    return y < 23.0 ? kGreen : kYellow;
}

// --- exit pointer -------------------------------------------------------------

constexpr std::array<QPointF, 7> kPointerArrow{{
    {2.0, 11.0},
    {16.0, 11.0},
    {16.0, 3.0},
    {31.0, 15.5},
    {16.0, 28.0},
    {16.0, 20.0},
    {2.0, 20.0},
}};

int pointer(double x, double y) {
    if (inPolygon(kPointerArrow, x, y)) {
        if (x < 9.0) {
            const int cell =
                static_cast<int>(std::floor(x / 2.0)) + static_cast<int>(std::floor(y / 2.0));
            return (cell & 1) != 0 ? kTeal : kGreen;
        }
        return kLime;
    }
    // A black shadow one pixel to the lower right.
    if (inPolygon(kPointerArrow, x - 1.0, y - 1.0)) {
        return kBlack;
    }
    return kClear;
}

// --- main icon: lightning across a cloud band ------------------------------------

struct Circle {
    double x;
    double y;
    double r;
};

constexpr std::array<Circle, 10> kCloudPuffs{{
    {2.0, 15.0, 5.0},
    {9.5, 11.5, 6.0},
    {18.0, 10.5, 6.5},
    {26.0, 13.0, 5.5},
    {33.0, 15.0, 5.5},
    {4.0, 21.0, 3.5},
    {11.0, 22.0, 3.5},
    {18.5, 21.5, 3.5},
    {25.5, 21.0, 3.5},
    {31.0, 20.5, 3.5},
}};

constexpr std::array<QPointF, 6> kBolt{{
    {22.0, -1.0},
    {13.5, 11.0},
    {19.5, 13.0},
    {10.5, 24.0},
    {15.5, 25.0},
    {5.0, 33.0},
}};

bool inCloud(double x, double y) {
    if (inRect(x, y, -1.0, 14.0, 33.0, 21.5)) {
        return true;
    }
    return std::any_of(kCloudPuffs.begin(), kCloudPuffs.end(),
                       [x, y](const Circle& c) { return std::hypot(x - c.x, y - c.y) < c.r; });
}

double boltHalfWidth(double t) {
    return 2.7 - 1.6 * t;
}

int mainIcon(double x, double y) {
    const Along bolt = nearestOnPolyline(kBolt, x, y);
    const double half = boltHalfWidth(bolt.t);
    if (bolt.distance < half) {
        const double fromEdge = half - bolt.distance;
        if (fromEdge < 1.0) {
            // Light from the upper left: white on that edge, teal on the other.
            return (bolt.nx * -0.6 + bolt.ny * -0.8) > 0.0 ? kWhite : kTeal;
        }
        return kYellow;
    }
    if (inCloud(x, y)) {
        if (!inCloud(x, y - 1.0) || !inCloud(x, y + 1.0) || !inCloud(x - 1.0, y) ||
            !inCloud(x + 1.0, y)) {
            return kBlue;
        }
        // The upper rims of the top row of puffs, inside the band.
        for (const Circle& c : std::span(kCloudPuffs).first(5)) {
            const double d = std::hypot(x - c.x, y - c.y);
            if (std::abs(d - c.r) < 0.5 && y < c.y - c.r * 0.35) {
                return kBlue;
            }
        }
        return kNavy;
    }
    return kBlack;
}

// --- help icon: a closed book with a question mark ----------------------------

constexpr QPointF kCoverLeft{2.0, 12.0};
constexpr QPointF kCoverTop{17.0, 4.0};
constexpr QPointF kCoverRight{30.5, 12.5};
constexpr QPointF kCoverBottom{15.5, 21.0};
constexpr double kThickness = 5.0;

constexpr std::array<QPointF, 4> kCover{{kCoverLeft, kCoverTop, kCoverRight, kCoverBottom}};
constexpr std::array<QPointF, 4> kPages{{
    kCoverBottom,
    kCoverRight,
    {kCoverRight.x(), kCoverRight.y() + kThickness},
    {kCoverBottom.x(), kCoverBottom.y() + kThickness},
}};
constexpr std::array<QPointF, 4> kSpine{{
    kCoverLeft,
    kCoverBottom,
    {kCoverBottom.x(), kCoverBottom.y() + kThickness},
    {kCoverLeft.x(), kCoverLeft.y() + kThickness},
}};

constexpr std::array<QPointF, 9> kQuestionCurve{{
    {12.8, 10.2},
    {13.4, 8.2},
    {15.6, 7.2},
    {18.0, 7.6},
    {19.2, 9.4},
    {18.4, 11.2},
    {16.6, 12.2},
    {16.0, 13.4},
    {16.0, 14.8},
}};
constexpr QPointF kQuestionDot{16.0, 17.4};

bool inBook(double x, double y) {
    return inPolygon(kCover, x, y) || inPolygon(kPages, x, y) || inPolygon(kSpine, x, y);
}

int helpIcon(double x, double y) {
    if (inPolygon(kCover, x, y)) {
        const Along q = nearestOnPolyline(kQuestionCurve, x, y);
        if (q.distance < 1.05 || std::hypot(x - kQuestionDot.x(), y - kQuestionDot.y()) < 1.2) {
            return kYellow;
        }
        // A lighter rim along the two upper edges of the cover.
        if (!inPolygon(kCover, x, y - 1.0) && !inBook(x, y - 1.0)) {
            return kFuchsia;
        }
        return kPurple;
    }
    if (inPolygon(kPages, x, y)) {
        // Page edges: thin lines running along the cover's edge.
        const double edgeY = kCoverBottom.y() + (x - kCoverBottom.x()) *
                                                    (kCoverRight.y() - kCoverBottom.y()) /
                                                    (kCoverRight.x() - kCoverBottom.x());
        const double below = y - edgeY;
        if (below > kThickness - 1.0) {
            return kPurple;  // the back cover under the pages
        }
        return (static_cast<int>(std::floor(below)) & 1) != 0 ? kGrey : kSilver;
    }
    if (inPolygon(kSpine, x, y)) {
        return kPurple;
    }
    if (ring(inBook, x, y)) {
        return kBlack;
    }
    return kClear;
}

// --- rendering -------------------------------------------------------------------

Design designFor(PictureId id) {
    switch (id) {
        case PictureId::DoorAjar:
            return [](double x, double y) { return doorway(x, y, true); };
        case PictureId::DoorOpen:
            return [](double x, double y) { return doorway(x, y, false); };
        case PictureId::PointerExit:
            return pointer;
        case PictureId::IconMain:
            return mainIcon;
        case PictureId::IconHelp:
            return helpIcon;
        default:
            return [](double, double) { return static_cast<int>(kClear); };
    }
}

}  // namespace

QImage paintIcon(PictureId id, int scale) {
    const Design design = designFor(id);
    QImage art(kIconSize * scale, kIconSize * scale, QImage::Format_ARGB32);
    for (int j = 0; j < art.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(art.scanLine(j));
        for (int i = 0; i < art.width(); ++i) {
            const int colour = design((i + 0.5) / scale, (j + 0.5) / scale);
            line[i] =
                colour == kClear ? 0x00000000u : kIconPalette[static_cast<std::size_t>(colour)];
        }
    }
    return quantiseIcon(art);
}

QImage paintMainIconArt(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    const int samples = size <= 32 ? 3 : 2;
    shadePixels(image, image.rect(), size / static_cast<double>(kIconSize), QPointF(0, 0), samples,
                [](double x, double y) {
                    return fromQRgb(kIconPalette[static_cast<std::size_t>(mainIcon(x, y))]);
                });
    return image;
}

}  // namespace nefelio::assets
