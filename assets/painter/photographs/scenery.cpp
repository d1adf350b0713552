#include "assets/painter/photographs/scenery.h"

#include <algorithm>
#include <cmath>

#include "assets/painter/kit/noise.h"

namespace nefelio::assets {
namespace {

using noise::fbm;
using noise::hash01;

// Signed distance from (dx, dy), measured from a crown's middle, to the crown:
// a rounded mass, wider or taller, whose outline swells into lumps of foliage;
// or, for a spire, a narrow point tapering from its base at dy = `radius`.
double crownDistance(double dx, double dy, double radius, bool spire, int tree,
                     std::uint32_t seed) {
    const double lumps = fbm(dx / radius * 1.3 + tree * 5.3, dy / radius * 1.3, seed + 4, 3) - 0.5;
    if (spire) {
        const double fromTip = dy + radius * 1.6;
        if (fromTip < 0.0) {
            return std::hypot(dx, fromTip);
        }
        const double halfWidth = std::min(radius * 0.75, fromTip * 0.3);
        return (std::abs(dx) - halfWidth) * 0.95 + 0.5 * radius * lumps;
    }
    const double aspect = 0.8 + 0.6 * hash01(tree, 6, seed);
    const double rx = radius * aspect;
    const double r = std::hypot(dx / rx, dy / radius);
    return (r - 1.0 - 0.7 * lumps) * std::min(rx, radius);
}

// How soft the outlines of trees are, in 2x pixels.
constexpr double kTreeSoftness = 0.25;

}  // namespace

double hillLine(double x, double baseY, double relief, double wavelength, std::uint32_t seed) {
    return baseY - relief * 2.0 * (fbm(x / wavelength, 0.37, seed, 4) - 0.5);
}

double treelineDistance(double x, double y, double groundY, const Treeline& line) {
    const double spacing = line.crown * 0.5;
    const int slot = static_cast<int>(std::floor(x / spacing));
    // Undergrowth and the lower crowns fill the foot of the line.
    const double swellHere = 2.0 * (fbm(x / (line.crown * 5.0), 0.3, line.seed + 2, 3) - 0.5);
    double d = groundY - line.height * std::max(0.1, 0.35 + 0.3 * swellHere) - y;
    for (int i = slot - 3; i <= slot + 3; ++i) {
        const double cx = (i + 0.5 + 0.9 * (hash01(i, 0, line.seed) - 0.5)) * spacing;
        const double radius = line.crown * 0.5 * (0.6 + 0.8 * hash01(i, 1, line.seed));
        // Groups of tall trees and low gaps along the line, each crown its own.
        const double swell = 2.0 * (fbm(cx / (line.crown * 5.0), 0.3, line.seed + 2, 3) - 0.5);
        const double height = line.height * std::max(0.15, 1.0 + line.relief * 1.5 * swell) *
                              (0.6 + 0.7 * hash01(i, 2, line.seed));
        const bool spire = hash01(i, 3, line.seed) < line.spires;
        const double r = std::min(radius, height * 0.5);
        const double cy = groundY - height + (spire ? r * 1.6 : r);
        d = std::min(d, crownDistance(x - cx, y - cy, r, spire, i, line.seed));
        // Below each crown, its trunk and the crowns behind it fill in.
        d = std::min(d, std::max(std::abs(x - cx) - r * 0.7, cy - y));
    }
    // Clumps of leaves and twigs along the outline, with sky between them: lacy
    // where the crown thins out at its edge, solid inside.
    if (d > 3.0) {
        return d;
    }
    const double clumps = fbm(x * 0.9, y * 0.9, line.seed + 6, 3) - 0.5;
    const double twigs = fbm(x * 1.5, y * 1.5, line.seed + 7, 2) - 0.5;
    const double leaves = fbm(x * 3.2, y * 3.2, line.seed + 8, 2) - 0.5;
    const double edge = smoothstep(-3.0, 0.0, d);
    return d + 3.0 * clumps + edge * (1.5 * twigs + 1.4 * leaves);
}

double treelineCoverage(double x, double y, double groundY, const Treeline& line) {
    return pixelCoverage(
        x, y, [&](double px, double py) { return treelineDistance(px, py, groundY, line); },
        kTreeSoftness);
}

double woodsCoverage(double x, double y, double groundY, const Treeline& woods, double tallGroundY,
                     const Treeline& tall) {
    if (y < std::min(groundY - woods.height * 3.5, tallGroundY - tall.height * 3.5)) {
        return 0.0;
    }
    return pixelCoverage(
        x, y,
        [&](double px, double py) {
            return std::min(treelineDistance(px, py, groundY, woods),
                            treelineDistance(px, py, tallGroundY, tall));
        },
        kTreeSoftness);
}

}  // namespace nefelio::assets
