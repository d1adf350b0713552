// The background and the two pictures cut from it.
#include "assets/painter/drawings/backdrop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/assets/painted.h"

namespace nefelio::assets {
namespace {

using testing::hex;
using testing::painted;

// Whether background pixel (x, y) at `scale` lies where a screw may paint.
bool nearAScrew(int x, int y, int scale) {
    // The pixel's centre is taken back to 1x units before measuring, so (5, 5) at 2x becomes
    // (2.75, 2.75); the allowance of 1.0 / scale widens the reach by one device pixel, which is
    // half a 1x unit at 2x.
    const double cx = (x + 0.5) / scale;
    const double cy = (y + 0.5) / scale;
    for (const QPointF& c : kScrewCentres) {
        if (std::hypot(cx - c.x(), cy - c.y()) <= kScrewReach + 1.0 / scale) {
            return true;
        }
    }
    return false;
}

// QRect's right() and bottom() are inclusive, so the loops visit exactly width × height pixels,
// matching the divisor; an empty area would divide by zero.
double meanGrey(const QImage& image, const QRect& area) {
    double sum = 0.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    return sum / (area.width() * area.height());
}

// A pixel is skipped unless it lies in the right strip or the bottom strip, so the corner block
// where both strips meet is checked too; ASSERT stops at the first stray pixel rather than
// reporting the whole strip.
TEST(Background, IsFlatDarkGreyInTheLastSevenColumnsAndRowsButForTheScrews) {
    for (int scale : kPictureScales) {
        const QImage& image = painted(PictureId::Background, scale);
        const int w = image.width();
        const int h = image.height();
        const int strip = kFlatStrip * scale;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if ((x < w - strip && y < h - strip) || nearAScrew(x, y, scale)) {
                    continue;
                }
                ASSERT_EQ(hex(image.pixel(x, y)), hex(kFlatStripColour))
                    << x << "," << y << " at " << scale << "x";
            }
        }
        // Just inside the strips the frame is shaded metal, not flat.
        EXPECT_NE(hex(image.pixel(w - strip - 1, h / 2)), hex(kFlatStripColour))
            << "at " << scale << "x";
        // Column w - strip - 1 and row h - strip - 1 are the first ones outside the strips, so
        // this pins where the flat colour begins.
        EXPECT_NE(hex(image.pixel(w / 2, h - strip - 1)), hex(kFlatStripColour))
            << "at " << scale << "x";
    }
}

// The sampled disc is kept 1.5 1x units inside the screw's radius, so the frame around the screw
// does not count; the white threshold grows with scale because the slot covers more pixels at 2x.
TEST(Background, HasAScrewWithAWhiteSlotInEachCorner) {
    for (int scale : kPictureScales) {
        const QImage& image = painted(PictureId::Background, scale);
        for (const QPointF& c : kScrewCentres) {
            int white = 0;
            int dark = 0;
            const double r = (kScrewRadius - 1.5) * scale;
            for (int dy = -static_cast<int>(r); dy <= r; ++dy) {
                for (int dx = -static_cast<int>(r); dx <= r; ++dx) {
                    if (dx * dx + dy * dy > r * r) {
                        continue;
                    }
                    // The centre is scaled and truncated to a whole pixel before the offsets are
                    // added.
                    const int g = qGray(image.pixel(static_cast<int>(c.x() * scale) + dx,
                                                    static_cast<int>(c.y() * scale) + dy));
                    white += g > 220 ? 1 : 0;
                    dark += g < 70 ? 1 : 0;
                }
            }
            EXPECT_GT(white, 3 * scale)
                << "screw at " << c.x() << "," << c.y() << ", " << scale << "x";
            EXPECT_GT(dark, white) << "screw at " << c.x() << "," << c.y() << ", " << scale << "x";
        }
    }
}

// The corners are given in 1x units and scaled; QRect(QPoint, QPoint) includes both corners, so at
// 2x the sky area runs from (300, 330) to (760, 440).
TEST(Background, HasTheStormyPhotographDarkInTheMiddleOfTheLightPlaster) {
    for (int scale : kPictureScales) {
        const QImage& image = painted(PictureId::Background, scale);
        const double sky =
            meanGrey(image, QRect(QPoint(150, 165) * scale, QPoint(380, 220) * scale));
        const double plaster =
            meanGrey(image, QRect(QPoint(30, 100) * scale, QPoint(60, 300) * scale));
        EXPECT_LT(sky, 100.0) << "at " << scale << "x";
        EXPECT_GT(plaster, 160.0) << "at " << scale << "x";
    }
}

// How far apart the lightest and darkest columns of `area` are, each column
// averaged over the area's rows. The plaster's streaks run across and average
// out; an upright stroke raised out of it leaves a lit and a shaded column.
double columnContrast(const QImage& image, const QRect& area) {
    // Grey levels lie between 0 and 255, so the first column replaces both starting values.
    double lightest = 0.0;
    double darkest = 255.0;
    for (int x = area.left(); x <= area.right(); ++x) {
        const double column = meanGrey(image, QRect(x, area.top(), 1, area.height()));
        lightest = std::max(lightest, column);
        darkest = std::min(darkest, column);
    }
    return lightest - darkest;
}

TEST(Background, RaisesEachSideLetterClearlyOutOfThePlaster) {
    // Seven letters down the right side, x 490 to 525, y 75 to 318 (measured
    // short of the frame's shadow); the same rows of bare plaster near the left
    // edge serve as the measure of its grain.
    constexpr int kLetters = 7;
    constexpr int kLetterHeight = 25;
    // Seven tops spread evenly so the last letter ends at 318: (318 - 75 - 25) / 6 ≈ 36.33, giving
    // a top of 75 + 6 × 36.33 = 293 for letter 6, whose bottom is 293 + 25 = 318.
    const double pitch = (318.0 - 75.0 - kLetterHeight) / (kLetters - 1);
    for (int scale : kPictureScales) {
        const QImage& image = painted(PictureId::Background, scale);
        for (int i = 0; i < kLetters; ++i) {
            const int top = static_cast<int>(75.0 + i * pitch);
            // A 30-wide box from x 492 spans 492 to 521 at 1x, inside the letters' 490 to 525, and
            // the bare box shares its rows and size.
            const QSize size = QSize(30, kLetterHeight) * scale;
            const QRect letter(QPoint(492, top) * scale, size);
            const QRect bare(QPoint(30, top) * scale, size);
            const double raised = columnContrast(image, letter);
            const double grain = columnContrast(image, bare);
            // The relative bound rules out plaster whose grain is just strong, and the absolute
            // bound rules out a letter only faintly raised above smooth plaster.
            EXPECT_GT(raised, 2.5 * grain) << "letter " << i << " at " << scale << "x";
            EXPECT_GT(raised, 32.0) << "letter " << i << " at " << scale << "x";
        }
    }
}

// Two paints in one process must agree exactly before the canvas is compared with the build's
// picture.
TEST(Background, IsTheSameOnEveryPaint) {
    for (int scale : kPictureScales) {
        const QImage first = paintBackdropCanvas(scale);
        const QImage second = paintBackdropCanvas(scale);
        ASSERT_EQ(first, second) << "at " << scale << "x";
        // The background lies 2 1x rows down in the canvas, so cutting from y = 2 × scale at the
        // background's size must give exactly the embedded picture.
        EXPECT_EQ(first.copy(0, 2 * scale, kBackgroundWidth * scale, kBackgroundHeight * scale),
                  painted(PictureId::Background, scale))
            << "at " << scale << "x";
    }
}

// Each channel of `c` lies between those of `a` and `b` (one step of rounding
// allowed).
bool between(QRgb c, QRgb a, QRgb b) {
    // The one-level slack covers rounding in blending: with 100 behind and 140 in the grey, 99
    // passes but 98 fails.
    auto within = [](int v, int p, int q) {
        return v >= std::min(p, q) - 1 && v <= std::max(p, q) + 1;
    };
    return within(qRed(c), qRed(a), qRed(b)) && within(qGreen(c), qGreen(a), qGreen(b)) &&
           within(qBlue(c), qBlue(a), qBlue(b));
}

TEST(ExplanationPanel, IsAGreyBlankCutIntoTheBackgroundAtItsPlace) {
    for (int scale : kPictureScales) {
        const QImage& panel = painted(PictureId::ExplanationPanel, scale);
        const QImage& background = painted(PictureId::Background, scale);
        const QPoint offset = kPanelOffset * scale;
        int grey = 0;
        for (int y = 0; y < panel.height(); ++y) {
            for (int x = 0; x < panel.width(); ++x) {
                const QRgb here = panel.pixel(x, y);
                const QRgb behind = background.pixel(x + offset.x(), y + offset.y());
                // The outermost ring, one 1x pixel wide, must match the background exactly; those
                // pixels also pass the blend check below trivially.
                const bool edge = x < scale || y < scale || x >= panel.width() - scale ||
                                  y >= panel.height() - scale;
                if (edge) {
                    ASSERT_EQ(hex(here), hex(behind))
                        << "edge pixel " << x << "," << y << " at " << scale << "x";
                }
                // Everything else is the background, the grey, or a blend of the two.
                ASSERT_TRUE(between(here, behind, kPanelGrey))
                    << x << "," << y << " at " << scale << "x";
                grey += here == kPanelGrey ? 1 : 0;
            }
        }
        EXPECT_EQ(hex(panel.pixel(panel.width() / 2, panel.height() / 2)), hex(kPanelGrey))
            << "at " << scale << "x";
        // Integer arithmetic: width × height × 8 / 10 truncates, so strictly more than that many
        // pixels must be exactly the panel grey.
        EXPECT_GT(grey, panel.width() * panel.height() * 8 / 10)
            << "the blank fills nearly all, at " << scale << "x";
    }
}

TEST(ScrewExit, IsTheBackgroundsUpperRightScrewWhereTheyOverlap) {
    for (int scale : kPictureScales) {
        const QImage& screw = painted(PictureId::ScrewExit, scale);
        const QImage& background = painted(PictureId::Background, scale);
        const QPoint offset = kScrewExitOffset * scale;
        // y starts where y + offset.y() is 0, the first screw row that lands on the background;
        // rows above it have no background beneath them and are left to the next test.
        for (int y = -offset.y(); y < screw.height(); ++y) {
            for (int x = 0; x < screw.width(); ++x) {
                ASSERT_EQ(hex(screw.pixel(x, y)),
                          hex(background.pixel(x + offset.x(), y + offset.y())))
                    << x << "," << y << " at " << scale << "x";
            }
        }
    }
}

TEST(ScrewExit, ContinuesTheFrameAboveTheBackground) {
    for (int scale : kPictureScales) {
        const QImage& screw = painted(PictureId::ScrewExit, scale);
        // Rows 0 to firstShared - 1 of the screw picture are the ones above the background's first
        // row.
        const int firstShared = -kScrewExitOffset.y() * scale;
        for (int y = 0; y < firstShared; ++y) {
            for (int x = 0; x < screw.width(); ++x) {
                const QRgb above = screw.pixel(x, y);
                // Each row above is compared with the first shared row in the same column, so the
                // frame must continue with a grey difference of at most 24.
                const QRgb below = screw.pixel(x, firstShared);
                EXPECT_LE(std::abs(qGray(above) - qGray(below)), 24)
                    << x << "," << y << " at " << scale << "x";
            }
        }
    }
}

}  // namespace
}  // namespace nefelio::assets
