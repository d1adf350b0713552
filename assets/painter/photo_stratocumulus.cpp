// Stratocumulus: a low layer of broad grey cells and rolls, darker underneath and
// paler at their thin edges, in rows that shrink towards the horizon beyond the
// trees; black tree tops rise from the bottom, a greyer row behind them in the haze.
#include <cmath>
#include <memory>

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
    // Each cell is a crowd of smaller lumps, which break its outline and its
    // underside into knobs and hollows.
    const noise::Cells small = noise::worley(wx * 3.2, wz * 3.6, 714, 0.8);
    const double knobs = 0.22 * (mergedCells(small, 0.08) - 0.45);
    return smoothstep(1.0, 0.45, (joined + ragged + knobs) / size);
}

struct Deck {
    double horizonY;
    double centreX;
};

// The layer's thickness as seen at (x, y), with the frayed edges and the lumps
// under the cells that the view shows at the scale of single pixels.
double thicknessSeen(double x, double y, const Deck& deck) {
    const DeckPoint p = deckPoint(x, y, deck.centreX, deck.horizonY);
    const double fray = 0.35 * (fbm(x * 0.25, y * 0.45, 711, 3) - 0.5) +
                        0.08 * (fbm(x * 0.8, y * 1.0, 712, 2) - 0.5);
    return clamp01(thicknessAt(p.across, p.along) + fray * smoothstep(0.0, 0.3, p.shrink));
}

Rgb clearSky(double y, PhotoSize size) {
    return mix(hexRgb(0xD3D8DE), hexRgb(0xF3F0E8), smoothstep(0.0, 0.9, y / size.h));
}

Rgb cloudDeck(double x, double y, const SampledField& thickness, const Deck& deck, PhotoSize size) {
    const Rgb clear = clearSky(y, size);
    const double t = thickness(x, y);
    if (t <= 0.0) {
        return clear;
    }
    // Light comes from above through the layer: a point is dark by the cloud
    // above it along the light's path; thin edges are pale and catch a silvery
    // glow, each cell its own way as its thickness and surroundings differ.
    const double shrink = (deck.horizonY - y) / deck.horizonY;
    double above = 0.0;
    for (double step : {1.0, 2.5, 4.5}) {
        above += thickness(x - 0.6 * step * shrink, y - step * shrink) / 3.0;
    }
    const double below = thickness(x, y + 3.0 * shrink);
    const double base = clamp01((above - below) * 1.2 + 0.35);
    // Lumps under the cells at their own scale, which shrinks with distance.
    const double lumps = fbm(x * 0.12 / shrink, y * 0.24 / shrink, 706, 3) - 0.5;
    const double dark = clamp01(smoothstep(0.05, 0.95, t) * (0.45 + 0.55 * base) + 0.35 * lumps);
    // Shaded undersides take the cool light of the sky, lit parts a faint warmth.
    Rgb cloud = mix(hexRgb(0xD2CFC8), hexRgb(0x505865), dark);
    const double silver = smoothstep(0.4, 0.05, t) * clamp01(1.0 - above * 1.5);
    cloud = mix(cloud, hexRgb(0xF7F5EE), silver * 0.8);
    // Far rows fade into the haze over the horizon.
    cloud = mix(cloud, clear, smoothstep(0.35, 0.06, shrink) * 0.65);
    return mix(clear, cloud, smoothstep(0.0, 0.25, t));
}

}  // namespace

Scene stratocumulusScene(PhotoSize size) {
    const Treeline far{3.5, 4.0, 0.5, 0.1, 707};
    const Treeline near{8.0, 12.0, 0.7, 0.08, 708};
    const Deck deck{size.h * 1.12, size.w * 0.5};
    auto thickness = std::make_shared<const SampledField>(
        size, 3.0, 8.0, [deck](double x, double y) { return thicknessSeen(x, y, deck); });
    return [size, far, near, deck, thickness](double x, double y) {
        Rgb c = cloudDeck(x, y, *thickness, deck, size);
        // The far row stands pale in the haze, the near row black.
        const double farGround = size.h - 4.0 + 1.5 * (fbm(x * 0.04, 0.4, 710, 2) - 0.5);
        c = mix(c, hexRgb(0xA3A5A7), edgeCoverage(treelineDistance(x, y, farGround, far)));
        c = mix(c, hexRgb(0x070707), edgeCoverage(treelineDistance(x, y, size.h - 1.5, near)));
        return c;
    };
}

}  // namespace nefelio::assets
