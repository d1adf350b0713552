// What the icons' masks and a few pixels must show.
#include <gtest/gtest.h>

#include "tests/assets/painted.h"

namespace nefelio::assets {
namespace {

using testing::hex;
using testing::nameOf;
using testing::painted;

struct Corners {
    PictureId id;
    bool clear;  // whether the four corners are transparent
};

void PrintTo(const Corners& c, std::ostream* os) {
    *os << pictureInfo(c.id).name;
}

class IconCorners : public ::testing::TestWithParam<Corners> {};

TEST_P(IconCorners, AreTransparentExceptOnTheMainIcon) {
    for (int scale : kPictureScales) {
        const QImage& icon = painted(GetParam().id, scale);
        const int last = icon.width() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(last, last), QPoint(0, last)}) {
            if (GetParam().id == PictureId::DoorAjar || GetParam().id == PictureId::DoorOpen) {
                // The door frame reaches the right edge and the floor line the bottom.
                if (corner.x() == last || corner.y() == last) {
                    continue;
                }
            }
            EXPECT_EQ(qAlpha(icon.pixel(corner)) == 0, GetParam().clear)
                << "corner " << corner.x() << "," << corner.y() << " at " << scale << "x";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Icons, IconCorners,
    ::testing::Values(Corners{PictureId::DoorAjar, true}, Corners{PictureId::DoorOpen, true},
                      Corners{PictureId::PointerExit, true}, Corners{PictureId::IconMain, false},
                      Corners{PictureId::IconHelp, true}),
    [](const ::testing::TestParamInfo<Corners>& p) { return nameOf(p.param.id); });

TEST(IconMain, HasNoTransparentPixel) {
    for (int scale : kPictureScales) {
        const QImage& icon = painted(PictureId::IconMain, scale);
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                ASSERT_EQ(qAlpha(icon.pixel(x, y)), 255) << x << "," << y << " at " << scale << "x";
            }
        }
    }
}

TEST(PointerExit, HasItsHotSpotAtTheArrowsTip) {
    const QImage& pointer = painted(PictureId::PointerExit, 1);
    const QPoint tip(kPointerExitHotSpotX, kPointerExitHotSpotY);
    ASSERT_TRUE(pointer.rect().contains(tip));
    EXPECT_EQ(hex(pointer.pixel(tip)), hex(0xFF00FF00));
    // Nothing green lies further right on that row: the tip is the arrow's end.
    for (int x = tip.x() + 1; x < pointer.width(); ++x) {
        EXPECT_NE(hex(pointer.pixel(x, tip.y())), hex(0xFF00FF00)) << "x " << x;
    }
    // The same tip at 2x, in the 2 x 2 block of the 1x pixel.
    const QImage& large = painted(PictureId::PointerExit, 2);
    bool green = false;
    for (int k = 0; k < 4; ++k) {
        green = green || large.pixel(2 * tip.x() + k % 2, 2 * tip.y() + k / 2) == 0xFF00FF00;
    }
    EXPECT_TRUE(green);
}

}  // namespace
}  // namespace nefelio::assets
