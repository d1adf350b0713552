/*
 * Quantises an icon. Pixels with alpha below 128 become fully transparent zero. Every other pixel
 * is made opaque and replaced by the palette entry nearest to it by a weighted squared RGB
 * distance.
 */
#include "assets/painter/drawings/icon_palette.h"

#include <limits>

namespace nefelio::assets {
namespace {

// Only a strictly smaller distance replaces the choice, so ties keep the earlier palette entry.
// The largest distance, 9 * 255², is 585225 and fits in an int.
QRgb nearest(QRgb c) {
    int best = std::numeric_limits<int>::max();
    QRgb chosen = kIconPalette[0];
    for (QRgb p : kIconPalette) {
        const int dr = qRed(c) - qRed(p);
        const int dg = qGreen(c) - qGreen(p);
        const int db = qBlue(c) - qBlue(p);
        // Weighted for the eye's greater sensitivity to green.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < best) {
            best = d;
            chosen = p;
        }
    }
    return chosen;
}

}  // namespace

QImage quantiseIcon(const QImage& art) {
    QImage out = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Forcing alpha to 0xFF keeps every kept pixel fully opaque.
            line[x] = qAlpha(line[x]) < 128 ? 0x00000000u : nearest(line[x] | 0xFF000000u);
        }
    }
    return out;
}

}  // namespace nefelio::assets
