/*
 * Paints a frame of one-line rings into an image's edge pixels and gives the area left inside it;
 * photoInterior's margin equals the full width of the rings, so both agree at any scale.
 */
#include "assets/painter/photographs/frame.h"

#include <algorithm>

namespace nefelio::assets {
namespace {

constexpr QRgb kOuter = 0xFF000000;
constexpr QRgb kLight[kPhotoFrameLines] = {0xFF000000, 0xFFFFFFFF, 0xFFC0C0C0};
constexpr QRgb kDark[kPhotoFrameLines] = {0xFF000000, 0xFF404040, 0xFF808080};

}  // namespace

void drawPhotoFrame(QImage& image, int scale) {
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // A pixel's ring is its distance from the nearer edge in whole lines: at scale 2, x =
            // 3 is ring 1, and pixels at ring 3 or beyond are left untouched.
            const int fromTopLeft = std::min(x, y) / scale;
            const int fromBottomRight = std::min(w - 1 - x, h - 1 - y) / scale;
            const int ring = std::min(fromTopLeft, fromBottomRight);
            if (ring >= kPhotoFrameLines) {
                continue;
            }
            // The dark (bottom and right) line wins at the corners it shares.
            line[x] = ring == 0 ? kOuter : (fromBottomRight == ring ? kDark[ring] : kLight[ring]);
        }
    }
}

QRect photoInterior(QSize size, int scale) {
    const int margin = kPhotoFrameLines * scale;
    // At scale 2 the margin is six pixels, so a 100 by 80 image leaves 88 by 68 at (6, 6).
    return QRect(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
}

}  // namespace nefelio::assets
