// The frame of the six photographs, pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "assets/painter/photographs/frame.h"
#include "tests/assets/painted.h"

namespace nefelio::assets {
namespace {

using testing::hex;
using testing::nameOf;
using testing::painted;

constexpr std::array<PictureId, 6> kPhotos{
    PictureId::PhotoCirrus,  PictureId::PhotoAltocumulus,   PictureId::PhotoAltostratus,
    PictureId::PhotoCumulus, PictureId::PhotoStratocumulus, PictureId::PhotoNimbostratus,
};

// From the outside in: the top and left colour and the bottom and right colour of
// each line.
constexpr std::array<QRgb, 3> kTopLeft{0xFF000000, 0xFFFFFFFF, 0xFFC0C0C0};
constexpr std::array<QRgb, 3> kBottomRight{0xFF000000, 0xFF404040, 0xFF808080};

class PhotoFrame : public ::testing::TestWithParam<PictureId> {};

// At 1x, line k is the ring of pixels k from the edge. The bottom and right
// lines run the full length, so they own the two corners they share with the top
// and left lines.
TEST_P(PhotoFrame, HasItsThreeLinesAtOneX) {
    const QImage& image = painted(GetParam(), 1);
    const int w = image.width();
    const int h = image.height();
    for (int k = 0; k < 3; ++k) {
        for (int x = k; x <= w - 1 - k; ++x) {
            const QRgb top = x == w - 1 - k ? kBottomRight[k] : kTopLeft[k];
            ASSERT_EQ(hex(image.pixel(x, k)), hex(top)) << "line " << k << " top, x " << x;
            ASSERT_EQ(hex(image.pixel(x, h - 1 - k)), hex(kBottomRight[k]))
                << "line " << k << " bottom, x " << x;
        }
        for (int y = k; y <= h - 1 - k; ++y) {
            const QRgb left = y == h - 1 - k ? kBottomRight[k] : kTopLeft[k];
            ASSERT_EQ(hex(image.pixel(k, y)), hex(left)) << "line " << k << " left, y " << y;
            ASSERT_EQ(hex(image.pixel(w - 1 - k, y)), hex(kBottomRight[k]))
                << "line " << k << " right, y " << y;
        }
    }
}

// At 2x each line is two pixels wide: the 2x frame is the 1x frame with every
// pixel doubled, and the photograph fills exactly twice the 1x area inside it.
TEST_P(PhotoFrame, HasEachLineTwoPixelsWideAtTwoX) {
    const QImage& one = painted(GetParam(), 1);
    const QImage& two = painted(GetParam(), 2);
    const int w = two.width();
    const int h = two.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int fromEdge = std::min(std::min(x, y), std::min(w - 1 - x, h - 1 - y));
            if (fromEdge >= 6) {
                continue;
            }
            ASSERT_EQ(hex(two.pixel(x, y)), hex(one.pixel(x / 2, y / 2)))
                << "2x pixel " << x << "," << y;
        }
    }
    EXPECT_EQ(photoInterior(two.size(), 2), QRect(6, 6, w - 12, h - 12));
    EXPECT_EQ(photoInterior(two.size(), 2).size(), photoInterior(one.size(), 1).size() * 2);
}

// Just inside the frame the photograph begins: its pixels are not all a frame
// colour (the photograph is not drawn under a thicker frame).
TEST_P(PhotoFrame, PhotographFillsTheRest) {
    for (int scale : kPictureScales) {
        const QImage& image = painted(GetParam(), scale);
        const int inset = 3 * scale;
        const QRgb greys[] = {0xFF000000, 0xFFFFFFFF, 0xFFC0C0C0, 0xFF404040, 0xFF808080};
        int photo = 0;
        for (int x = inset; x < image.width() - inset; ++x) {
            const QRgb c = image.pixel(x, inset);
            photo += std::find(std::begin(greys), std::end(greys), c) == std::end(greys) ? 1 : 0;
        }
        EXPECT_GT(photo, (image.width() - 2 * inset) / 2) << "at " << scale << "x";
    }
}

INSTANTIATE_TEST_SUITE_P(Photos, PhotoFrame, ::testing::ValuesIn(kPhotos),
                         [](const ::testing::TestParamInfo<PictureId>& p) {
                             return nameOf(p.param);
                         });

}  // namespace
}  // namespace nefelio::assets
