// Stratocumulus: a low layer of broad grey cells and rolls, lens-shaped, thick and
// dark in their middles and thin and pale at their edges, in rows across the view
// that shrink towards the horizon; the pale grey-white of a higher veil shows in
// the gaps. Black tree tops rise from the bottom, a greyer row behind them in the
// haze.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "assets/painter/kit/noise.h"
#include "assets/painter/kit/sky_volume.h"
#include "assets/painter/photographs/scenes.h"

namespace nefelio::assets {
namespace {

using noise::fbm;

// The base of this picture's noise seeds: each of its seeds is kSeed plus an offset
// of its own.
constexpr std::uint32_t kSeed = 700;

constexpr double kBase = 0.9;   // km
constexpr double kDepth = 0.6;  // the thickest cells, km

// How thick the layer is over ground point (x, z), 0 to 1: cells in rows lying
// across the view, some joined into rolls, with gaps between the rows.
double cellsAt(double x, double z) {
    // Broad masses of cloud and the gaps between them...
    const double masses = fbm(x * 0.18, z * 0.3, kSeed + 18, 4);
    // ...made of cells and rolls, running together where the cover is dense.
    // Cells drawn out across the view, so that they lie in rows and rolls.
    const double cx = x / 1.4;
    const double cz = z / 0.7;
    const double warp = fbm(cx * 0.35, cz * 0.35, kSeed + 1, 3) - 0.5;
    const noise::Cells c = noise::worley(
        cx + warp * 1.2, cz + warp * 0.6 + 0.3 * (fbm(cx * 1.3, cz * 0.4, kSeed + 2, 2) - 0.5),
        kSeed + 3, 0.9);
    const double cells = 1.0 - mergedCells(c, 0.3) * 1.2;
    const double ragged = fbm(cx * 3.0, cz * 3.0, kSeed + 5, 4) - 0.5;
    return smoothstep(0.0, 0.28, 1.6 * (masses - 0.5) + 0.5 * cells + 0.25 * ragged);
}

double extinction(const Vec3& p) {
    const double cells = cellsAt(p.x, p.z);
    if (cells <= 0.0) {
        return 0.0;
    }
    // Each cell a lens: its top rises and its base sinks a little towards its middle.
    // Within a cell, towers and hollows: the thickness, and so the shade underneath,
    // varies from lump to lump.
    const double lumps = fbm(p.x * 2.2, p.z * 2.2, kSeed + 15, 3);
    const double top = kBase + 0.1 + kDepth * cells * (0.3 + 1.2 * lumps);
    const double bottom =
        kBase + 0.12 * (1.0 - cells) + 0.12 * (fbm(p.x * 6.0, p.z * 6.0, kSeed + 16, 3) - 0.5);
    const double h = p.y;
    if (h > top || h < bottom) {
        return 0.0;
    }
    const double shape = smoothstep(bottom, bottom + 0.08, h) * smoothstep(top, top - 0.15, h);
    // Lumps and wisps inside: the underside is knobbly, the edges frayed.
    const double detail = noise::fbm3(p.x * 6.0, p.y * 6.0, p.z * 6.0, kSeed + 6, 4);
    const double billows = noise::turbulence3(p.x * 14.0, p.y * 14.0, p.z * 14.0, kSeed + 14, 3);
    const double d = shape * cells * 1.5 - 0.35 + (detail - 0.5) * 1.4 + (billows - 0.3) * 0.6;
    return 20.0 * clamp01(d * 2.2);
}

// The near trees: a row of broad crowns over bushes, with a few taller, thinner
// trees standing out of it, their ground below the frame so that only the tallest
// show.
const Treeline kNearRow{
    .crown = 6.0, .height = 11.0, .relief = 1.0, .spires = 0.25, .seed = kSeed + 8};
const Treeline kTallTrees{
    .crown = 4.0, .height = 17.0, .relief = 1.0, .spires = 0.45, .seed = kSeed + 19};
constexpr double kTallTreesSunk = 7.0;  // pixels below the near row's ground

// Signed distance to the near trees, with their outline broken into clumps of
// leaves a pixel or two across and the sky showing through between them, which a
// camera keeps even at this size.
double nearTreesDistance(double x, double y, double groundY) {
    // The tall trees stand in some stretches and are lost in the row in others.
    const double sunk = kTallTreesSunk + 8.0 * (noise::fbm(x * 0.05, 3.1, kSeed + 23, 2) - 0.5);
    const double d = std::min(treelineDistance(x, y, groundY, kNearRow),
                              treelineDistance(x, y, groundY + sunk, kTallTrees));
    if (d > 4.0 || d < -4.0) {
        return d;
    }
    const double fringe = smoothstep(-4.0, 0.0, d);
    const double clumps = noise::fbm(x * 0.55, y * 0.7, kSeed + 20, 2) - 0.5;
    const double sprigs = noise::fbm(x * 1.1, y * 1.6, kSeed + 21, 2) - 0.5;
    return d + fringe * (3.2 * clumps + 1.6 * sprigs);
}

// How much of the 2x pixel around (x, y) the near trees cover, from nine points
// spread over it.
double nearTreesCoverage(double x, double y, double groundY) {
    if (y < groundY - kTallTrees.height * 2.5) {
        return 0.0;
    }
    return pixelCoverage(
        x, y, [&](double px, double py) { return nearTreesDistance(px, py, groundY); }, 0.4);
}

Rgb skyAt(Vec3 ray) {
    const double elevation = elevationOf(ray);
    // Overhead, a thin higher veil pales the blue.
    return mix(Rgb{0.58, 0.64, 0.74}, Rgb{0.88, 0.88, 0.86}, std::exp(-elevation / 0.25));
}

}  // namespace

Scene stratocumulusScene(PhotoSize size) {
    const SkyView view{.size = size, .pitch = 0.26, .tanHalfWidth = std::tan(0.5)};
    const SkyLight light{.sun = normalised({-0.25, 0.8, 0.55}),
                         .sunlight = {1.4, 1.24, 1.02},
                         .ambientAbove = {0.2, 0.25, 0.34},
                         .ambientBelow = {0.055, 0.052, 0.05}};
    const CloudVolume cloud{.extinction = extinction,
                            .low = {-80.0, kBase, 0.0},
                            .high = {80.0, kBase + kDepth + 0.2, 80.0},
                            .steps = 36,
                            .lightReach = 0.8,
                            .lightSteps = 3};
    auto picture = photoGrid(
        size,
        [=](double x, double y) {
            const Vec3 ray = view.ray(x, y);
            const Rgb behind = skyAt(ray);
            const CloudLight seen = gatherCloud(cloud, light, ray, pointJitter(x, y, kSeed + 13));
            return develop(overBackground(seen, behind, skyAt({0.0, 0.02, 1.0}), 13.0), 1.0);
        },
        2);
    const Treeline far{
        .crown = 3.5, .height = 4.0, .relief = 0.5, .spires = 0.1, .seed = kSeed + 7};
    return [size, far, picture](double x, double y) {
        Rgb c = (*picture)(x, y);
        // The far row stands pale in the haze, the near row black.
        // Its ground rises and falls, so that it shows in some gaps of the near row and
        // not in others.
        const double farGround = size.h - 2.0 + 9.0 * (fbm(x * 0.05, 0.4, kSeed + 10, 3) - 0.5);
        c = mix(c, hexRgb(0x8A9096), treelineCoverage(x, y, farGround, far));
        // Not quite black: a little of the sky's light on the leaves.
        const Rgb leaves =
            mix(hexRgb(0x060708), hexRgb(0x1C1F21), fbm(x * 0.5, y * 0.5, kSeed + 17, 3));
        // The near row's ground rises and falls, so that the trees stand in clumps of
        // different heights rather than in an even row.
        const double rise = 6.0 + 34.0 * (fbm(x * 0.03, 1.7, kSeed + 22, 3) - 0.5);
        c = mix(c, leaves, nearTreesCoverage(x, y, size.h - 1.5 + rise));
        return c;
    };
}

}  // namespace nefelio::assets
