// Thick cirrus: dense, bright patches that fray into fibres and hooks, high in a
// deep-blue sky that pales towards the horizon.
#include <array>
#include <cmath>
#include <memory>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"

namespace nefelio::assets {
namespace {

using noise::fbm;

// From the densest patches to the thinnest wisps; the hooked tufts curl upwards.
constexpr std::array<Streak, 9> kStreaks{{
    // Broad, dense patches across the middle.
    {-0.05, 0.82, -0.36, 0.72, 16.0, 0.0016, 0.008, 1.5, 0.4, 301},
    {0.22, 0.56, -0.30, 0.62, 13.0, -0.0018, 0.010, 1.4, 0.5, 302},
    {0.50, 0.95, -0.50, 0.45, 9.0, 0.0018, -0.006, 1.0, 0.45, 303},
    // Hooked tufts with long trailing tails.
    {0.06, 0.30, -0.12, 0.40, 6.0, 0.0016, -0.025, 1.2, 0.6, 304},
    {0.58, 0.40, -0.30, 0.38, 7.0, -0.0022, -0.022, 1.15, 0.55, 305},
    {0.66, 0.72, -0.20, 0.32, 6.5, 0.0016, -0.025, 1.0, 0.65, 306},
    // Thin wisps high up and low down.
    {0.36, 0.10, -0.06, 0.42, 4.0, 0.0009, 0.008, 0.7, 0.75, 307},
    {0.02, 1.02, -0.28, 0.45, 5.0, -0.0010, 0.004, 0.75, 0.5, 308},
    {0.84, 0.14, -0.65, 0.28, 4.5, 0.0030, -0.014, 0.8, 0.7, 309},
}};

double cloudDensity(double x, double y, PhotoSize size) {
    double clear = 1.0;
    for (const Streak& s : kStreaks) {
        clear *= 1.0 - clamp01(streakDensity(s, x, y, size));
    }
    // A faint, broad veil of ice between the streaks.
    const double veil = smoothstep(0.5, 0.75, fbm(x * 0.018 + y * 0.01, y * 0.03, 310, 3)) * 0.18;
    return clamp01(1.0 - clear * (1.0 - veil));
}

Rgb sky(double x, double y, PhotoSize size) {
    const double u = x / size.w;
    const double v = y / size.h;
    // Deep at the zenith, paler towards the horizon, palest low on the left where
    // the sun is; the lower right corner keeps a deeper blue.
    Rgb c = mix(hexRgb(0x0B2A80), hexRgb(0x4A82D2), std::pow(v, 1.3));
    c = mix(c, hexRgb(0x82AEE6), 0.6 * bell(u, 0.0, 0.5) * smoothstep(0.4, 1.0, v));
    const double corner = bell(u, 1.05, 0.38) * bell(v, 1.05, 0.45);
    return mix(c, hexRgb(0x0E2F8E), 0.75 * corner);
}

}  // namespace

Scene cirrusScene(PhotoSize size) {
    auto density = std::make_shared<const SampledField>(
        size, 3.0, 2.0, [size](double x, double y) { return cloudDensity(x, y, size); });
    return [size, density](double x, double y) {
        const double d = (*density)(x, y);
        // The sun, low on the upper left, lights the sides of thick patches that
        // face it; their far sides lie in their own faint shadow.
        const double towardSun = (*density)(x - 1.2, y - 0.6) - d;
        const Rgb thin = hexRgb(0xB9CDF0);
        Rgb cloud = mix(thin, hexRgb(0xFBFCFF), smoothstep(0.25, 0.8, d));
        cloud = mix(cloud, hexRgb(0xB4BED2), clamp01(towardSun * 3.0) * smoothstep(0.4, 0.9, d));
        cloud = mix(cloud, hexRgb(0xFFFFFF), clamp01(-towardSun * 2.0));
        // Ice cloud is never quite opaque: the sky shows through even the densest.
        return mix(sky(x, y, size), cloud, 0.93 * clamp01(d * 1.45));
    };
}

}  // namespace nefelio::assets
