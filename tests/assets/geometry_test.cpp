// The plane geometry the drawings share: the nearest point of a segment and the
// point-in-polygon test.
#include "assets/painter/kit/geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace nefelio::assets {
namespace {

struct SegmentCase {
    const char* what;
    QPointF p;
    double t;
    double dx;
    double dy;
};

TEST(NearestOnSegment, ProjectsInsideTheSegmentAndStopsAtItsEnds) {
    // The segment from (0, 0) to (4, 0).
    const QPointF a(0.0, 0.0);
    const QPointF b(4.0, 0.0);
    const SegmentCase cases[] = {
        {"above its middle", {2.0, 3.0}, 0.5, 0.0, 3.0},
        {"below a quarter of the way", {1.0, -2.0}, 0.25, 0.0, -2.0},
        {"before its start", {-3.0, 4.0}, 0.0, -3.0, 4.0},
        {"beyond its end", {7.0, -4.0}, 1.0, 3.0, -4.0},
        {"on it", {3.0, 0.0}, 0.75, 0.0, 0.0},
    };
    for (const SegmentCase& c : cases) {
        for (const SegmentNearest n : {nearestOnSegment(c.p, a, b),
                                       nearestOnSegment<SquaredLength::HypotSquared>(c.p, a, b)}) {
            EXPECT_DOUBLE_EQ(n.t, c.t) << c.what;
            EXPECT_DOUBLE_EQ(n.dx, c.dx) << c.what;
            EXPECT_DOUBLE_EQ(n.dy, c.dy) << c.what;
            EXPECT_DOUBLE_EQ(n.distance, std::hypot(c.dx, c.dy)) << c.what;
        }
    }
}

TEST(NearestOnSegment, FollowsASlantedSegmentEitherWay) {
    // From (1, 1) to (5, 5) and back: the point (5, 1) lies across from its middle.
    const SegmentNearest there = nearestOnSegment({5.0, 1.0}, {1.0, 1.0}, {5.0, 5.0});
    const SegmentNearest back = nearestOnSegment({5.0, 1.0}, {5.0, 5.0}, {1.0, 1.0});
    EXPECT_DOUBLE_EQ(there.t, 0.5);
    EXPECT_DOUBLE_EQ(back.t, 0.5);
    EXPECT_DOUBLE_EQ(there.dx, 2.0);
    EXPECT_DOUBLE_EQ(there.dy, -2.0);
}

TEST(InPolygon, TellsInsideFromOutsideOfAConcaveOutline) {
    // A U open at the top: x from 0 to 6, y from 0 to 6, with the notch
    // x from 2 to 4, y from 0 to 4 cut out of it.
    constexpr std::array<QPointF, 8> kU{{
        {0.0, 0.0},
        {2.0, 0.0},
        {2.0, 4.0},
        {4.0, 4.0},
        {4.0, 0.0},
        {6.0, 0.0},
        {6.0, 6.0},
        {0.0, 6.0},
    }};
    struct Spot {
        const char* what;
        QPointF at;
        bool inside;
    };
    const Spot spots[] = {
        {"left arm", {1.0, 1.0}, true},
        {"right arm", {5.0, 2.0}, true},
        {"bottom", {3.0, 5.0}, true},
        {"in the notch", {3.0, 2.0}, false},
        {"left of it", {-1.0, 3.0}, false},
        {"right of it", {7.0, 3.0}, false},
        {"below it", {3.0, 7.0}, false},
        // Level with corners: the ray to the right passes through them.
        {"left arm, level with the notch's end", {1.0, 4.0}, true},
        {"left of it, level with the notch's end", {-1.0, 4.0}, false},
        {"left of it, level with its top", {-1.0, 0.0}, false},
    };
    for (const Spot& s : spots) {
        EXPECT_EQ(inPolygon(kU, s.at.x(), s.at.y()), s.inside) << s.what;
    }
    EXPECT_FALSE(inPolygon({}, 0.0, 0.0)) << "no outline, no inside";
}

}  // namespace
}  // namespace nefelio::assets
