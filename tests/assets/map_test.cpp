// The two map halves: one picture of Spain cut in two.
#include "assets/painter/drawings/map.h"

#include <gtest/gtest.h>

#include "tests/assets/painted.h"

namespace nefelio::assets {
namespace {

using testing::painted;

// At 1x the 32 rows split into 17 for the north half (rows 0 to 16) and 15 for the south half
// (rows 17 to 31); every row is used once, and both counts double at 2x.
TEST(Map, HalvesAreTheTopAndBottomRowsOfOneMap) {
    for (int scale : kPictureScales) {
        const QImage whole = paintMapPart(MapPart::Whole, scale);
        ASSERT_EQ(whole.size(), QSize(32, 32) * scale);
        const QImage& north = painted(PictureId::MapNorth, scale);
        const QImage& south = painted(PictureId::MapSouth, scale);
        EXPECT_EQ(north, whole.copy(0, 0, 32 * scale, 17 * scale)) << "at " << scale << "x";
        EXPECT_EQ(south, whole.copy(0, 17 * scale, 32 * scale, 15 * scale))
            << "at " << scale << "x";
    }
}

// A place on the whole map in 1x pixels and the test its colour must pass.
struct MapSpot {
    const char* what;
    QPoint at;  // 1x pixel
    bool (*looks)(QRgb);
};

// Each test is a loose box of channel ranges, so shading and smoothing within an area still pass.
bool isRed(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 60 && qBlue(c) < 60;
}
bool isYellow(QRgb c) {
    return qRed(c) > 220 && qGreen(c) > 180 && qBlue(c) < 60;
}
bool isTeal(QRgb c) {
    return qRed(c) < 30 && qGreen(c) < 160 && qBlue(c) > 100;
}
bool isGreen(QRgb c) {
    return qRed(c) < 30 && qGreen(c) > 220 && qBlue(c) < 40;
}
bool isDark(QRgb c) {
    return qGray(c) < 60;
}

// Places checked on the whole map, chosen well inside their areas.
const MapSpot kSpots[] = {
    {"sea at the far left, teal", {0, 16}, isTeal},
    {"sea at the far right, bright green", {31, 8}, isGreen},
    {"Castile, in the yellow band", {18, 17}, isYellow},
    {"the north coast, in the upper red band", {14, 8}, isRed},
    {"Andalusia, in the lower red band", {12, 25}, isRed},
    {"shadow off the Mediterranean coast", {24, 14}, isDark},
};

TEST(Map, ShowsSpainInTheFlagsColoursOnAGradientSea) {
    for (int scale : kPictureScales) {
        const QImage whole = paintMapPart(MapPart::Whole, scale);
        for (const MapSpot& spot : kSpots) {
            // The spot is scaled and moved by scale / 2, which is 0 at 1x and 1 at 2x; at 2x (24,
            // 14) becomes (49, 29), inside the 2 × 2 block of that 1x pixel.
            const QRgb c = whole.pixel(spot.at * scale + QPoint(scale / 2, scale / 2));
            EXPECT_TRUE(spot.looks(c)) << spot.what << " at " << scale << "x: " << testing::hex(c);
        }
    }
}

}  // namespace
}  // namespace nefelio::assets
