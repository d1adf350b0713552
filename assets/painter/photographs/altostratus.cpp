// Altostratus at sunset: an even orange-brown veil through which the sun shows as a
// washed-out disc, as through ground glass, in a glow that spreads far around it;
// the veil is thicker and duller away from the sun, towards the top right, with
// long, faint undulations and thicker patches across it. Below it, a broken layer
// of low cloud over the horizon: torn wisps near the sun's side, at the lower left,
// glow bright yellow with the light they scatter onwards, while those away from it
// show as dull, darker shreds. Along the bottom, a dark line of wooded hills.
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
constexpr std::uint32_t kSeed = 400;

constexpr double kSunX = 0.30;  // fraction of the width
constexpr double kSunY = 0.40;  // fraction of the height
constexpr double kBase = 2.8;   // the veil's base and top, km
constexpr double kTop = 4.2;
constexpr double kSunSize = 0.0093;  // the sun's angular radius, radians

// The veil: nearly even, thicker in slow swells, with long undulations across the
// wind, faint striations along it and patches where it is thicker or thinner.
double veil(const Vec3& p) {
    const double along = p.x + 0.25 * p.z;
    const double striae = fbm(along * 0.15, p.z * 2.2, kSeed + 1, 4) - 0.5;
    const double swells = fbm(p.x * 0.08, p.z * 0.12, kSeed + 2, 3) - 0.5;
    const double rise = (p.y - kBase) / (kTop - kBase);
    const double edges = smoothstep(0.0, 0.25, rise) * smoothstep(1.0, 0.7, rise);
    // Thicker away from the sun, to the right and overhead.
    const double thicker =
        0.65 +
        0.6 * smoothstep(-8.0, 14.0,
                         p.x - 0.4 * p.z + 4.0 + 6.0 * (fbm(p.z * 0.1, 0.3, kSeed + 4, 2) - 0.5)) +
        0.45 * smoothstep(14.0, 6.0, p.z);
    const double mottling = fbm(p.x * 0.6, p.z * 0.9, kSeed + 25, 4) - 0.5;
    const double patches = fbm(p.x * 0.25, p.z * 0.35, kSeed + 3, 3) - 0.5;
    const double waves = std::sin(p.z * 2.2 + 3.0 * swells + 1.5 * striae);
    return 1.4 * edges * thicker *
           std::max(0.2, 1.0 + 0.6 * striae + 0.9 * swells + 0.7 * mottling + 1.1 * patches +
                             0.22 * waves);
}

// The low layer under the veil, seen far off over the horizon: how much of the
// light behind it a line of sight looking `azimuth` across and `elevation` up
// crosses (its optical depth). Torn patches and wisps drawn out along the wind,
// flattened and crowded by the distance towards the horizon, more of them on the
// left; their edges fray out unevenly.
double lowCloudDepth(double azimuth, double elevation) {
    if (elevation > 0.22) {
        return 0.0;
    }
    // Down towards the horizon the layer lies ever farther off: its features,
    // evenly spread over the ground, crowd together as the logarithm of the
    // elevation does.
    const double w = std::log(elevation + 0.012);
    const double warp = fbm(azimuth * 2.5, w * 1.2, kSeed + 19, 3) - 0.5;
    const double streaks =
        fbm(azimuth * 3.2 + 1.5 * warp, w * 6.5 + 2.0 * warp, kSeed + 20, 5) - 0.5;
    const double lumps = fbm(azimuth * 9.0, w * 9.0, kSeed + 30, 3) - 0.5;
    const double patches = fbm(azimuth * 1.8, w * 0.9, kSeed + 24, 3) - 0.5 +
                           0.25 * smoothstep(0.2, -0.45, azimuth) - 0.1;
    // The layer thins out upwards, at a height that wanders.
    const double top = 0.12 + 0.06 * (fbm(azimuth * 1.5, 0.4, kSeed + 32, 2) - 0.5);
    const double upper = smoothstep(top + 0.03, top - 0.04, elevation);
    const double cover = patches + 0.75 * streaks + 0.15 * lumps - 0.08;
    return 3.0 * upper * smoothstep(0.0, 0.3, cover) * (0.5 + 1.0 * smoothstep(0.15, 0.45, cover));
}

}  // namespace

Scene altostratusScene(PhotoSize size) {
    const SkyView view{.size = size, .pitch = 0.27, .tanHalfWidth = std::tan(0.45)};
    const Vec3 sun = view.ray(kSunX * size.w, kSunY * size.h);
    const SkyLight light{.sun = sun,
                         .sunlight = {1.0, 0.37, 0.085},
                         .ambientAbove = {0.05, 0.025, 0.012},
                         .ambientBelow = {0.05, 0.025, 0.012},
                         .forward = 0.8,
                         .backShare = 0.1};
    const CloudVolume sheet{.extinction = veil,
                            .low = {-400.0, kBase, 0.0},
                            .high = {400.0, kTop, 400.0},
                            .farthest = 400.0,
                            .steps = 24,
                            .lightReach = 3.0,
                            .lightSteps = 5};
    const Rgb hazeColour{0.22, 0.11, 0.04};
    auto picture = photoGrid(size, [=](double x, double y) {
        const Vec3 ray = view.ray(x, y);
        // Above the veil the evening sky and the sun's disc, far brighter than
        // anything else: even dimmed by the veil it burns out to white.
        const double fromSun = angleBetween(ray, sun);
        const Rgb behind =
            Rgb{0.3, 0.17, 0.07} +
            Rgb{900.0, 700.0, 400.0} * smoothstep(kSunSize * 1.3, kSunSize * 0.8, fromSun);
        const CloudLight seen = gatherCloud(sheet, light, ray, pointJitter(x, y, kSeed + 18));
        // The veil's droplets and crystals scatter a little of the sun's light
        // only just aside: a bright aureole, fading over a few degrees.
        const double aureole = seen.transmittance * (1.0 - seen.transmittance) *
                               (6.0 * std::exp(-fromSun / 0.02) + 1.2 * std::exp(-fromSun / 0.08));
        const Rgb veilLight =
            overBackground(seen, behind, hazeColour, 60.0) + Rgb{1.0, 0.6, 0.25} * aureole;
        // The low wisps, lit from above and behind by what comes through the
        // veil: towards the sun their thin parts glow with the light they
        // scatter onwards, and their thick cores stay dull.
        const double azimuth = std::atan2(ray.x, ray.z);
        const double depth = lowCloudDepth(azimuth, elevationOf(ray));
        const double onwards = 0.4 + 11.0 * std::exp(-fromSun / 0.28);
        const Rgb wispLight =
            Rgb{1.0, 0.6, 0.16} * (onwards * (1.0 - std::exp(-depth)) * std::exp(-0.5 * depth)) +
            hazeColour * (0.6 * (1.0 - std::exp(-depth)));
        const Rgb seenThrough = veilLight * std::exp(-depth) + wispLight;
        // The camera's own glare: a soft glow about the bright disc.
        const double glare = 1.2 * std::exp(-fromSun / (kSunSize * 3.0)) +
                             0.35 * std::exp(-fromSun / 0.05) + 0.12 * std::exp(-fromSun / 0.25);
        return develop(seenThrough + Rgb{1.0, 0.68, 0.35} * glare, 0.45);
    });
    const double horizon = view.rowAt(0.0);
    return [size, picture, horizon](double x, double y) {
        Rgb c = (*picture)(x, y);
        // Away from the sun the light is duller: a greyer brown at the top right.
        const double dull = smoothstep(0.35, 1.3, x / size.w + (1.0 - y / size.h) * 0.6);
        const double grey = (c.r + c.g + c.b) / 3.0;
        c = mix(c, Rgb{grey * 1.1, grey * 0.95, grey * 0.85}, 0.3 * dull);
        // Along the bottom, wooded hills, dark against the glow: a far line dimmed
        // by the haze, and a nearer one whose trees stand out against it.
        // The far hills stand on the horizon, hiding it.
        const double farHills =
            std::min(horizon - 0.5, hillLine(x, horizon - 2.5, 1.5, 9.0, kSeed + 26) +
                                        hillLine(x, 0.0, 2.0, 30.0, kSeed + 33) -
                                        3.0 * bell(x, size.w * 0.7, 7.0) -
                                        2.0 * bell(x, size.w * 0.12, 5.0));
        const Rgb hazeLand =
            mix(hexRgb(0x1E1109), c, 0.28 - 0.18 * smoothstep(farHills, farHills + 4.0, y));
        c = mix(c, hazeLand, edgeCoverage(farHills - y));
        const double ground = hillLine(x, size.h - 2.0, 1.0, 18.0, kSeed + 27);
        const Treeline woods{
            .crown = 1.6, .height = 1.8, .relief = 0.9, .spires = 0.15, .seed = kSeed + 28};
        const Treeline tall{
            .crown = 2.4, .height = 3.6, .relief = 0.6, .spires = 0.3, .seed = kSeed + 29};
        const double tallGroups = smoothstep(0.5, 0.66, fbm(x * 0.06, 1.7, kSeed + 31, 3));
        const double trees =
            y < size.h - 12.0
                ? 0.0
                : woodsCoverage(x, y, ground, woods, ground + 5.0 * (1.0 - tallGroups), tall);
        return mix(c, hexRgb(0x160D07), std::max(edgeCoverage(ground - y), trees));
    };
}

}  // namespace nefelio::assets
