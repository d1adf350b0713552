// How the photographs are stored: smooth tones survive, and what compression does
// to an edge stays within the blocks the edge crosses.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "assets/painter/photographs/storage.h"

namespace nefelio::assets {
namespace {

int largestDifference(const QImage& a, const QImage& b, QRect area) {
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return most;
}

TEST(StoredPhotograph, KeepsAnEvenColourOfAnyOddSize) {
    for (const QSize size : {QSize(16, 16), QSize(125, 83), QSize(7, 3)}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(qRgb(40, 90, 170));
        const QImage stored = storedAsPhotograph(image, 85);
        ASSERT_EQ(stored.size(), size);
        EXPECT_LE(largestDifference(image, stored, stored.rect()), 1)
            << size.width() << "x" << size.height();
    }
}

TEST(StoredPhotograph, KeepsTwoColoursMeetingAlongTheBlocksEdges) {
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, x < 32 ? qRgb(200, 60, 40) : qRgb(30, 70, 180));
        }
    }
    EXPECT_LE(largestDifference(image, storedAsPhotograph(image, 85), image.rect()), 2);
}

TEST(StoredPhotograph, RingsOnlyInTheBlocksAnEdgeCrosses) {
    // A bright square across the second and third blocks of brightness in each
    // direction; colour is kept at half size, so its blocks cover 16 pixels and
    // the ringing may reach the first 32 pixels each way, and no further.
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(qRgb(20, 30, 60));
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) {
            image.setPixel(x, y, qRgb(250, 240, 200));
        }
    }
    const QImage stored = storedAsPhotograph(image, 85);
    EXPECT_GT(largestDifference(image, stored, QRect(8, 8, 16, 16)), 2);
    EXPECT_LE(largestDifference(image, stored, QRect(32, 0, 48, 80)), 1);
    EXPECT_LE(largestDifference(image, stored, QRect(0, 32, 80, 48)), 1);
    // A smooth slope keeps its tones within a few levels.
    QImage slope(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            slope.setPixel(x, y, qRgb(60 + x, 100 + y, 200 - x / 2));
        }
    }
    EXPECT_LE(largestDifference(slope, storedAsPhotograph(slope, 85), slope.rect()), 4);
}

}  // namespace
}  // namespace nefelio::assets
