// Altostratus at sunset: an even, faintly striated orange-brown veil through which
// the sun shows as a dim disc, as through ground glass; below the veil, ragged
// wisps catch the sun's light at the lower left, over the low hills of the horizon.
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

// The veil: nearly even, thicker in slow swells, with faint striations along it.
double veil(const Vec3& p) {
    const double along = p.x + 0.25 * p.z;
    const double striae = fbm(along * 0.15, p.z * 2.2, kSeed + 1, 4) - 0.5;
    const double swells = fbm(p.x * 0.08, p.z * 0.12, kSeed + 2, 3) - 0.5;
    const double rise = (p.y - kBase) / (kTop - kBase);
    const double edges = smoothstep(0.0, 0.25, rise) * smoothstep(1.0, 0.7, rise);
    // Thicker away from the sun, to the right and overhead.
    const double thicker =
        0.7 + 0.5 * smoothstep(-6.0, 10.0, p.x) + 0.4 * smoothstep(14.0, 6.0, p.z);
    const double mottling = fbm(p.x * 0.6, p.z * 0.9, kSeed + 25, 4) - 0.5;
    const double waves = std::sin(p.z * 2.2 + 3.0 * swells + 1.5 * striae);
    return 1.4 * edges * thicker *
           (1.0 + 0.6 * striae + 0.9 * swells + 0.6 * mottling + 0.18 * waves);
}

// Ragged wisps of low cloud below the veil, drawn out along the wind, gathered
// towards the lower left of the view.
constexpr double kWispBase = 1.3;
double wisps(const Vec3& p) {
    const double azimuth = std::atan2(p.x, p.z);
    const double elevation = std::atan2(p.y, std::hypot(p.x, p.z));
    const double place = smoothstep(0.1, -0.4, azimuth) * smoothstep(0.28, 0.08, elevation);
    if (place <= 0.0) {
        return 0.0;
    }
    const double along = p.x * 0.9 - p.z * 0.35;
    const double across = p.z * 0.9 + p.x * 0.35;
    const double warp = fbm(along * 0.3, across * 0.5, kSeed + 19, 3) - 0.5;
    const double ridge =
        1.0 -
        clamp01(5.0 *
                std::abs(2.0 * fbm(along * 0.18, across * 1.1 + warp * 2.5, kSeed + 20, 5) - 1.0));
    const double broken = fbm(along * 0.5, across * 0.8, kSeed + 23, 3);
    const double patches = smoothstep(0.5, 0.68, fbm(along * 0.07, across * 0.25, kSeed + 24, 3));
    // Torn lumps as much as streaks.
    const double lumps = smoothstep(0.5, 0.7, fbm(along * 0.6, across * 1.2, kSeed + 30, 4));
    const double streaks =
        std::max(smoothstep(0.3, 0.9, ridge) * smoothstep(0.35, 0.6, broken), lumps) * patches;
    const double rise = (p.y - kWispBase) / 0.35;
    const double profile = std::max(0.0, 1.0 - std::pow(2.0 * rise - 1.0, 2));
    const double detail = noise::fbm3(p.x * 4.0, p.y * 4.0, p.z * 4.0, kSeed + 21, 3) - 0.5;
    return 5.0 * place * clamp01(streaks * profile * (1.2 + 1.6 * detail));
}

}  // namespace

Scene altostratusScene(PhotoSize size) {
    const SkyView view{.size = size, .pitch = 0.3, .tanHalfWidth = std::tan(0.45)};
    const Vec3 sun = view.ray(kSunX * size.w, kSunY * size.h);
    const SkyLight light{.sun = sun,
                         .sunlight = {1.0, 0.38, 0.09},
                         .ambientAbove = {0.05, 0.024, 0.011},
                         .ambientBelow = {0.05, 0.024, 0.011},
                         .forward = 0.75,
                         .backShare = 0.1};
    // Below the veil the sun's light is dimmer but yellower, reddened less on its
    // way through the clear air.
    const SkyLight under{.sun = sun,
                         .sunlight = {0.9, 0.55, 0.14},
                         .ambientAbove = {0.04, 0.024, 0.012},
                         .ambientBelow = {0.03, 0.02, 0.01},
                         .forward = 0.4,
                         .backShare = 0.1};
    const CloudVolume low{.extinction = wisps,
                          .low = {-60.0, kWispBase, 1.0},
                          .high = {60.0, kWispBase + 0.35, 80.0},
                          .steps = 24,
                          .lightReach = 0.8,
                          .lightSteps = 4};
    const CloudVolume sheet{.extinction = veil,
                            .low = {-80.0, kBase, 0.0},
                            .high = {80.0, kTop, 80.0},
                            .steps = 24,
                            .lightReach = 3.0,
                            .lightSteps = 5};
    auto picture = photoGrid(size, [=](double x, double y) {
        const Vec3 ray = view.ray(x, y);
        // Above the veil the evening sky, and the sun: a disc whose edge the veil
        // softens, with no ring about it.
        const double fromSun = angleBetween(ray, sun);
        const Rgb behind =
            Rgb{0.35, 0.2, 0.08} +
            Rgb{60.0, 40.0, 18.0} * smoothstep(kSunSize * 2.2, kSunSize * 0.3, fromSun);
        const CloudLight seen = gatherCloud(sheet, light, ray, pointJitter(x, y, kSeed + 18));
        const Rgb veil = overBackground(seen, behind, Rgb{0.3, 0.16, 0.06}, 60.0);
        const CloudLight wisp = gatherCloud(low, under, ray, pointJitter(x, y, kSeed + 22));
        // The camera's own glare: a soft glow about the bright disc.
        const double glare = 2.5 * std::exp(-fromSun / (kSunSize * 2.0)) +
                             0.5 * std::exp(-fromSun / (kSunSize * 6.0)) +
                             0.25 * std::exp(-fromSun / 0.06);
        const Rgb seenThrough = overBackground(wisp, veil, Rgb{0.3, 0.16, 0.06}, 60.0);
        return develop(seenThrough + Rgb{0.5, 0.32, 0.12} * glare, 0.45);
    });
    return [size, picture](double x, double y) {
        Rgb c = (*picture)(x, y);
        // Away from the sun the light is duller: a greyer brown at the top right.
        const double dull = smoothstep(0.4, 1.3, x / size.w + (1.0 - y / size.h) * 0.6);
        const double grey = (c.r + c.g + c.b) / 3.0;
        c = mix(c, Rgb{grey * 1.1, grey * 0.95, grey * 0.85}, 0.35 * dull);
        // Far below, the low hills of the horizon, dim in the haze.
        const double hills = hillLine(x, size.h - 2.5, 1.2, 30.0, kSeed + 26);
        const double nearer = hillLine(x, size.h - 1.2, 0.6, 18.0, kSeed + 27);
        c = mix(c, mix(c, hexRgb(0x3A220F), 0.55), edgeCoverage(hills - y));
        c = mix(c, mix(c, hexRgb(0x24150A), 0.75), edgeCoverage(nearer - y));
        return c;
    };
}

}  // namespace nefelio::assets
