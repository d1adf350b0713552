// The red arrow and markers on their grey ground, and the round buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "tests/assets/painted.h"

namespace nefelio::assets {
namespace {

using testing::hex;
using testing::nameOf;
using testing::painted;

constexpr QRgb kGround = 0xFFC0C0C0;
constexpr QRgb kRed = 0xFFFF0000;

// The three triangles are one shape turned three ways. `place` maps a point of
// the shape, given as (u, v) with u running from the base towards the point
// (0 .. 10 x scale) and v across the base from the outlined side (0 .. 20 x
// scale), to the picture's pixel.
struct Triangle {
    PictureId id;
    std::function<QPoint(int u, int v, int w, int h)> place;
};

const Triangle kTriangles[] = {
    // Base along the left edge, point right, outline along the upper edge.
    {PictureId::ArrowRight, [](int u, int v, int, int) { return QPoint(u, v); }},
    // Base along the bottom, point up, outline along the left edge.
    {PictureId::MarkerUp, [](int u, int v, int, int h) { return QPoint(v, h - 1 - u); }},
    // Base along the top, point down, outline along the right edge.
    {PictureId::MarkerDown, [](int u, int v, int w, int) { return QPoint(w - 1 - v, u); }},
};

void PrintTo(const Triangle& t, std::ostream* os) {
    *os << pictureInfo(t.id).name;
}

class RedTriangle : public ::testing::TestWithParam<Triangle> {};

TEST_P(RedTriangle, SitsOnTheGreyGroundWithItsBaseAndPointRed) {
    const Triangle& t = GetParam();
    for (int scale : kPictureScales) {
        const QImage& image = painted(t.id, scale);
        const int w = image.width();
        const int h = image.height();
        const int length = 10 * scale;  // from base to point
        const int base = 20 * scale;
        auto at = [&](int u, int v) { return image.pixel(t.place(u, v, w, h)); };
        // The two corners either side of the point are ground.
        EXPECT_EQ(hex(at(length - 1, 0)), hex(kGround)) << "at " << scale << "x";
        EXPECT_EQ(hex(at(length - 1, base - 1)), hex(kGround)) << "at " << scale << "x";
        // The base fills its edge: its middle and its unoutlined end are red.
        EXPECT_EQ(hex(at(0, base / 2)), hex(kRed)) << "at " << scale << "x";
        EXPECT_EQ(hex(at(0, base - 1)), hex(kRed)) << "at " << scale << "x";
        // The point: the two middle pixels of the far edge.
        EXPECT_EQ(hex(at(length - 1, base / 2 - 1)), hex(kRed)) << "at " << scale << "x";
        EXPECT_EQ(hex(at(length - 1, base / 2)), hex(kRed)) << "at " << scale << "x";
    }
}

TEST_P(RedTriangle, IsSymmetricButForTheGreyRuleSettingOffItsOutline) {
    const Triangle& t = GetParam();
    for (int scale : kPictureScales) {
        const QImage& image = painted(t.id, scale);
        const int w = image.width();
        const int h = image.height();
        auto at = [&](int u, int v) { return image.pixel(t.place(u, v, w, h)); };
        std::set<QRgb> rule;
        for (int u = 0; u < 10 * scale; ++u) {
            for (int v = 0; v < 20 * scale; ++v) {
                const QRgb c = at(u, v);
                const QRgb mirrored = at(u, 20 * scale - 1 - v);
                // Inside the triangle on one side means inside on the other.
                ASSERT_EQ(c == kGround, mirrored == kGround)
                    << "u " << u << " v " << v << " at " << scale << "x";
                if (c != kGround && c != kRed) {
                    rule.insert(c);
                }
            }
        }
        EXPECT_EQ(rule.size(), 1u) << "one grey for the rule, at " << scale << "x";
        // Along the outlined edge: red outline, one line of grey, then red fill.
        const int u = 2 * scale;
        EXPECT_EQ(hex(at(u, u)), hex(kRed)) << "outline, at " << scale << "x";
        EXPECT_NE(hex(at(u, u + scale)), hex(kRed)) << "rule, at " << scale << "x";
        EXPECT_NE(hex(at(u, u + scale)), hex(kGround)) << "rule, at " << scale << "x";
        EXPECT_EQ(hex(at(u, u + 2 * scale)), hex(kRed)) << "fill, at " << scale << "x";
        // The unoutlined edge has no rule.
        EXPECT_EQ(hex(at(u, 20 * scale - 1 - u - scale)), hex(kRed)) << "at " << scale << "x";
    }
}

INSTANTIATE_TEST_SUITE_P(Arrows, RedTriangle, ::testing::ValuesIn(kTriangles),
                         [](const ::testing::TestParamInfo<Triangle>& p) {
                             return nameOf(p.param.id);
                         });

class RoundButton : public ::testing::TestWithParam<PictureId> {};

TEST_P(RoundButton, IsAGreyDiscLitFromTheUpperLeftOnTheGreyGround) {
    for (int scale : kPictureScales) {
        const QImage& image = painted(GetParam(), scale);
        const int w = image.width();
        const int h = image.height();
        for (QPoint corner :
             {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
            EXPECT_EQ(hex(image.pixel(corner)), hex(kGround))
                << "corner " << corner.x() << "," << corner.y();
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb c = image.pixel(x, y);
                ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c))
                    << "not grey at " << x << "," << y;
            }
        }
        // The rim, sampled on the diagonal through the centre, is light at the
        // upper left and dark at the lower right.
        const double r = 14.5 * scale / std::sqrt(2.0);
        const int cx = 18 * scale;
        const int cy = 17 * scale;
        const int upperLeft =
            qGray(image.pixel(cx - static_cast<int>(r), cy - static_cast<int>(r)));
        const int lowerRight =
            qGray(image.pixel(cx + static_cast<int>(r), cy + static_cast<int>(r)));
        EXPECT_GT(upperLeft, 220) << "at " << scale << "x";
        EXPECT_LT(lowerRight, 120) << "at " << scale << "x";
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, RoundButton,
                         ::testing::Values(PictureId::ButtonClear, PictureId::ButtonPhotos),
                         [](const ::testing::TestParamInfo<PictureId>& p) {
                             return nameOf(p.param);
                         });

}  // namespace
}  // namespace nefelio::assets
