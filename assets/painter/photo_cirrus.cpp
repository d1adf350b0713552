// Thick cirrus: bands of ice cloud high in a deep-blue sky, drawn out along the
// wind and converging towards the horizon; dense, bright patches fray into silky
// fibres and hooked tufts, and between the bands the sky shows deep blue, paling
// towards the horizon.
#include <cmath>
#include <memory>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"
#include "assets/painter/sky_volume.h"

namespace nefelio::assets {
namespace {

using noise::fbm;

constexpr double kBase = 8.0;  // the layer's base and top, km
constexpr double kTop = 8.15;

// How much ice the layer holds over ground point (x, z).
double ice(double x, double z) {
    // Along and across the wind, which blows from the lower left towards the upper
    // right of the view.
    // The wind turns a little from place to place.
    const double turn = 0.9 * (fbm(x * 0.04, z * 0.04, 310, 3) - 0.5);
    const double c = std::cos(0.64 + turn);
    const double s = std::sin(0.64 + turn);
    double along = x * c + z * s;
    double across = -x * s + z * c;
    // The bands meander and the fibres in them bend with the air's eddies.
    across += 2.5 * (fbm(along * 0.04, across * 0.08, 301, 3) - 0.5);
    along += 1.5 * (fbm(along * 0.06, across * 0.12, 302, 3) - 0.5);
    const double bands = smoothstep(0.52, 0.74, fbm(along * 0.05, across * 0.3, 303, 4));
    // Dense heads here and there along a band, trailing thinner fibres.
    const double heads = smoothstep(0.52, 0.75, fbm(along * 0.15, across * 0.4, 304, 4));
    // Eddies curl the fibres into hooks where the falling ice trails behind.
    const double bend = 1.2 * (fbm(along * 0.25, across * 0.5, 305, 3) - 0.5);
    const double fibres = fbm(along * 0.25, (across + bend) * 7.0, 306, 5);
    const double fine = fbm(along * 0.6, (across + bend) * 18.0, 309, 3);
    // Fibres break off and start again along their length.
    const double breaks = smoothstep(0.3, 0.6, fbm(along * 0.9, (across + bend) * 4.0, 312, 3));
    const double silk = smoothstep(0.34, 0.72, fibres * 0.7 + fine * 0.3) * (0.55 + 0.45 * breaks);
    // In the dense heads the fibres merge into a bright, nearly even mass.
    const double mass = silk + (1.0 - silk) * heads * 0.75;
    return bands * (0.08 + 0.92 * mass) * (0.35 + 1.4 * heads);
}

double extinction(const Vec3& p) {
    const double rise = (p.y - kBase) / (kTop - kBase);
    const double profile = smoothstep(0.0, 0.35, rise) * smoothstep(1.0, 0.6, rise);
    if (profile <= 0.0) {
        return 0.0;
    }
    const double tufts = noise::fbm3(p.x * 2.0, p.y * 2.0, p.z * 2.0, 307, 3);
    return 4.5 * profile * ice(p.x, p.z) * (0.6 + 0.8 * tufts);
}

const Vec3 kSun = normalised({-0.7, 0.45, 0.3});

Rgb skyAt(Vec3 ray) {
    const double elevation = elevationOf(ray);
    const Rgb zenith{0.012, 0.032, 0.17};
    const Rgb horizon{0.34, 0.47, 0.76};
    Rgb c = mix(zenith, horizon, std::exp(-elevation / 0.36));
    // Haze whitens the lowest sky; a quarter turn from the sun the blue is deepest.
    c = mix(c, Rgb{0.6, 0.68, 0.82}, 0.5 * std::exp(-elevation / 0.12));
    const double across = 1.0 - std::abs(dot(ray, kSun));
    return c * (1.0 - 0.3 * across * across);
}

}  // namespace

Scene cirrusScene(PhotoSize size) {
    const SkyView view{size, 0.55, std::tan(0.5)};
    const SkyLight light{kSun, {2.4, 2.35, 2.25}, {0.16, 0.24, 0.45}, {0.12, 0.14, 0.2}, 0.6, 0.2};
    const CloudVolume layer{.extinction = extinction,
                      .low = {-100.0, kBase, 0.0},
                      .high = {100.0, kTop, 100.0},
                      .steps = 24,
                      .lightReach = 1.0,
                      .lightSteps = 3};
    auto picture = photoGrid(size, [=](double x, double y) {
        const Vec3 ray = view.ray(x, y);
        const CloudLight seen = gatherCloud(layer, light, ray, pointJitter(x, y, 308));
        return develop(overBackground(seen, skyAt(ray), skyAt({0.0, 0.1, 1.0}), 120.0), 1.0);
    });
    return [picture](double x, double y) { return (*picture)(x, y); };
}

}  // namespace nefelio::assets
