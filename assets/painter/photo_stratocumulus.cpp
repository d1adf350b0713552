// Stratocumulus: a low layer of broad grey cells and rolls, darker underneath and
// paler at their thin edges, in rows that shrink towards the horizon beyond the
// trees; black tree tops rise from the bottom, a greyer row behind them in the haze.
#include <cmath>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"

namespace nefelio::assets {
namespace {

using noise::fbm;

// How thick the layer is at layer point (across, along), 0 in the gaps.
double thicknessAt(double across, double along) {
    // Rolls lie across the view: cells much wider than deep.
    const double cx = across / 55.0;
    const double cz = along / 20.0;
    const double warp = fbm(cx * 0.4, cz * 0.4, 701, 3) - 0.5;
    const double wx = cx + warp * 0.9;
    const double wz = cz + warp * 0.45 + 0.25 * (fbm(cx * 1.3, cz * 0.3, 702, 2) - 0.5);
    const noise::Cells c = noise::worley(wx, wz, 703, 0.7);
    // Neighbours along a row run together into rolls; sizes vary smoothly, so
    // that cells that meet merge without a seam.
    const double joined = mergedCells(c, 0.18);
    const double size = 0.48 + 0.3 * fbm(cx * 0.7, cz * 0.7, 704, 2);
    const double ragged = 0.2 * (fbm(cx * 4.0, cz * 4.0, 705, 3) - 0.5) +
                          0.12 * (fbm(cx * 11.0, cz * 9.0, 709, 2) - 0.5);
    return smoothstep(1.0, 0.45, (joined + ragged) / size);
}

struct Deck {
    double horizonY;
    double centreX;
};

double thicknessSeen(double x, double y, const Deck& deck) {
    const DeckPoint p = deckPoint(x, y, deck.centreX, deck.horizonY);
    return thicknessAt(p.across, p.along);
}

Rgb cloudDeck(double x, double y, PhotoSize size) {
    const double v = y / size.h;
    const Rgb clear = mix(hexRgb(0xD8DADB), hexRgb(0xF0F0ED), smoothstep(0.0, 0.9, v));
    const Deck deck{size.h * 1.12, size.w * 0.5};
    const double t = thicknessSeen(x, y, deck);
    if (t <= 0.0) {
        return clear;
    }
    // Thick middles are dark, thin edges pale and silvery; each roll is darkest
    // along its base, where more cloud lies above the point than below it.
    const double shrink = (deck.horizonY - y) / deck.horizonY;
    const double above = thicknessSeen(x, y - 3.0 * shrink, deck);
    const double below = thicknessSeen(x, y + 3.0 * shrink, deck);
    const double base = clamp01((above - below) * 1.5 + 0.3);
    const double mottle = fbm(x * 0.12 / shrink, y * 0.2 / shrink, 706, 4) - 0.5;
    const double dark = clamp01(smoothstep(0.1, 0.95, t) * (0.5 + 0.5 * base) + 0.3 * mottle);
    Rgb cloud = mix(hexRgb(0xC8CACC), hexRgb(0x5C5F65), dark);
    cloud = mix(cloud, hexRgb(0xF4F4F2), smoothstep(0.45, 0.0, t) * 0.7);
    // Far rows fade into the haze over the horizon.
    cloud = mix(cloud, clear, smoothstep(0.35, 0.08, shrink) * 0.6);
    return mix(clear, cloud, smoothstep(0.0, 0.3, t));
}

}  // namespace

Scene stratocumulusScene(PhotoSize size) {
    const TreeRow far{2.4, 2.5, 4.5, 0.4, 707};
    const TreeRow near{6.5, 6.0, 17.0, 0.55, 708};
    return [size, far, near](double x, double y) {
        Rgb c = cloudDeck(x, y, size);
        // The far row stands pale in the haze, the near row black.
        const double farGround = size.h - 4.0 + 1.5 * (fbm(x * 0.04, 0.4, 710, 2) - 0.5);
        c = mix(c, hexRgb(0xA3A5A7), edgeCoverage(treeRowDistance(x, y, farGround, far)));
        c = mix(c, hexRgb(0x070707), edgeCoverage(treeRowDistance(x, y, size.h - 1.5, near)));
        return c;
    };
}

}  // namespace nefelio::assets
