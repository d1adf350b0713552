// Rules every picture obeys, checked for all 21 at both scales.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/assets/painted.h"

namespace nefelio::assets {
namespace {

using testing::hex;
using testing::nameOf;
using testing::painted;

std::vector<PictureId> allPictures() {
    std::vector<PictureId> ids;
    for (const PictureInfo& info : kPictures) {
        ids.push_back(info.id);
    }
    return ids;
}

std::string pictureName(const ::testing::TestParamInfo<PictureId>& p) {
    return nameOf(p.param);
}

class EveryPicture : public ::testing::TestWithParam<PictureId> {};

// Painted again in this process, each picture has its catalogue size and format and
// is, pixel for pixel, the picture the build tool painted into the program.
TEST_P(EveryPicture, IsPaintedAgainAsTheBuildPaintedItAtItsCatalogueSize) {
    const PictureInfo& info = pictureInfo(GetParam());
    for (int scale : kPictureScales) {
        const QImage image = paintPicture(info.id, scale);
        EXPECT_EQ(image.width(), info.width * scale) << "at " << scale << "x";
        EXPECT_EQ(image.height(), info.height * scale) << "at " << scale << "x";
        EXPECT_EQ(image.format(),
                  info.kind == PictureKind::Bitmap ? QImage::Format_RGB32 : QImage::Format_ARGB32)
            << "at " << scale << "x";
        EXPECT_TRUE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                    painted(info.id, scale).convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << "at " << scale << "x";
    }
}

TEST_P(EveryPicture, FollowsTheRulesOfItsKind) {
    const PictureInfo& info = pictureInfo(GetParam());
    for (int scale : kPictureScales) {
        const QImage& image = painted(info.id, scale);
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (info.kind == PictureKind::Bitmap) {
                    ASSERT_EQ(qAlpha(c), 255)
                        << "bitmap pixel " << x << "," << y << " at " << scale << "x";
                    continue;
                }
                ASSERT_TRUE(qAlpha(c) == 0 || qAlpha(c) == 255)
                    << "icon pixel " << x << "," << y << " has alpha " << qAlpha(c) << " at "
                    << scale << "x";
                if (qAlpha(c) == 255) {
                    colours.insert(c);
                }
            }
        }
        if (info.kind == PictureKind::Icon) {
            EXPECT_LE(colours.size(), 16u) << "at " << scale << "x";
            EXPECT_GE(colours.size(), 3u)
                << "an icon of a single colour is not drawn, at " << scale << "x";
        }
    }
}

// The 2x picture is painted at twice the resolution: it is not the 1x picture
// with every pixel doubled...
TEST_P(EveryPicture, TwoXIsPaintedAfreshNotEnlarged) {
    const QImage& one = painted(GetParam(), 1);
    const QImage& two = painted(GetParam(), 2);
    int differing = 0;
    for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) {
            differing += two.pixel(x, y) != one.pixel(x / 2, y / 2) ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 0);
}

// ...yet it shows the same picture: shrunk back to 1x by averaging each 2 x 2
// block, it stays close to the 1x picture.
TEST_P(EveryPicture, TwoXShowsTheSamePictureAsOneX) {
    const QImage& one = painted(GetParam(), 1);
    const QImage& two = painted(GetParam(), 2);
    double total = 0.0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            int r = 0;
            int g = 0;
            int b = 0;
            for (int k = 0; k < 4; ++k) {
                const QRgb c = two.pixel(2 * x + k % 2, 2 * y + k / 2);
                // Transparent icon pixels count as black, alike at both scales.
                const bool clear = qAlpha(c) == 0;
                r += clear ? 0 : qRed(c);
                g += clear ? 0 : qGreen(c);
                b += clear ? 0 : qBlue(c);
            }
            const bool clear = qAlpha(a) == 0;
            total += std::abs((clear ? 0 : qRed(a)) - r / 4.0) +
                     std::abs((clear ? 0 : qGreen(a)) - g / 4.0) +
                     std::abs((clear ? 0 : qBlue(a)) - b / 4.0);
        }
    }
    const double meanPerChannel = total / (3.0 * one.width() * one.height());
    // Hard-edged pixel drawings (the icons and the red triangles) differ more
    // along their stepped edges than smooth paintings do.
    const PictureId id = GetParam();
    const bool pixelDrawing = pictureInfo(id).kind == PictureKind::Icon ||
                              id == PictureId::ArrowRight || id == PictureId::MarkerUp ||
                              id == PictureId::MarkerDown;
    EXPECT_LT(meanPerChannel, pixelDrawing ? 12.0 : 4.0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, ::testing::ValuesIn(allPictures()), pictureName);

TEST(ProgramIcon, IsAnOpaqueSquareAtEveryThemeSize) {
    for (int size : kThemeIconSizes) {
        const QImage icon = paintProgramIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                ASSERT_EQ(qAlpha(icon.pixel(x, y)), 255)
                    << "size " << size << " pixel " << x << "," << y;
            }
        }
    }
}

TEST(ProgramIcon, ShowsTheMainIconsDesign) {
    // At 32 pixels the smoothed program icon and the 16-colour main icon agree
    // nearly everywhere.
    const QImage icon = paintProgramIcon(32);
    const QImage& main = painted(PictureId::IconMain, 1);
    int close = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb a = icon.pixel(x, y);
            const QRgb b = main.pixel(x, y);
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
            close += d < 96 ? 1 : 0;
        }
    }
    EXPECT_GT(close, 32 * 32 * 3 / 4) << hex(icon.pixel(16, 16));
}

}  // namespace
}  // namespace nefelio::assets
