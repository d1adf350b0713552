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
    const double bandField = fbm(along * 0.07, across * 0.22, 303, 4);
    // Dense heads here and there along a band, trailing thinner fibres.
    const double heads = smoothstep(0.52, 0.75, fbm(along * 0.15, across * 0.4, 304, 4));
    // Eddies curl the fibres into hooks where the falling ice trails behind;
    // whole bundles of fibres curve together, into S-bends and hooks, without
    // crossing one another.
    const double bend = 0.8 * (fbm(along * 0.2, across * 0.4, 305, 3) - 0.5) +
                        3.5 * (fbm(along * 0.1, across * 0.04, 317, 3) - 0.5);
    // Some bands are finely combed, others coarser; where two sheets of fibres
    // lie one above the other, their fibres cross at a slant.
    const double fineness = smoothstep(0.35, 0.65, fbm(along * 0.05, across * 0.1, 313, 2));
    const double slant = 0.3 * along;
    const double crossing = smoothstep(0.5, 0.7, fbm(along * 0.06, across * 0.15, 320, 2));
    const double coarse =
        std::max(fbm(along * 0.4, (across + bend) * 6.5, 306, 5),
                 crossing * fbm(along * 0.4, (across + bend + slant) * 6.5, 321, 4));
    const double hairs = fbm(along * 0.5, (across + bend) * 14.0, 323, 4);
    const double fibres = coarse + (hairs - coarse) * fineness;
    const double fine = fbm(along * 0.6, (across + bend) * 18.0, 309, 3);
    // Fibres break off and start again along their length.
    const double breaks = smoothstep(0.3, 0.6, fbm(along * 0.9, (across + bend) * 4.0, 312, 3));
    // Here the fibres are crisp hairs, there they blur into a sheen.
    const double crisp = smoothstep(0.35, 0.65, fbm(along * 0.07, across * 0.2, 315, 2));
    const double soft = 0.2 - 0.13 * crisp;
    const double strand = fibres * 0.7 + fine * 0.3;
    // Along each fibre the ice gathers in wisps and tufts, so that no fibre is an
    // even stroke.
    const double tufts = fbm(along * 2.4, (across + bend) * 6.0, 322, 3);
    // Single hairs of ice, sharp and bright, run through the fibres.
    const double ridge =
        1.0 - std::abs(2.0 * fbm(along * 0.45, (across + bend) * 5.0, 324, 4) - 1.0);
    const double hair = std::pow(ridge, 12.0) * (0.5 + 0.5 * breaks);
    const double silk = clamp01(smoothstep(0.53 - soft, 0.53 + soft, strand) *
                                    (0.55 + 0.45 * breaks) * (0.45 + 0.9 * tufts) * 0.8 +
                                0.9 * hair);
    // A band does not fade out evenly at its sides: it frays, fibre by fibre.
    const double bands = smoothstep(0.5, 0.7, bandField + 0.22 * (strand - 0.5));
    // In the dense heads the fibres merge into a bright mass, lumpy rather than
    // combed; the fibres show where it thins out towards its edges.
    const double lumpy = smoothstep(0.3, 0.7, fbm(along * 0.35, across * 1.2, 316, 4));
    const double core = smoothstep(0.56, 0.72, bandField) * (0.4 + 0.6 * heads);
    const double fibrous = silk + (1.0 - silk) * heads * 0.75;
    const double mass = fibrous + (0.55 + 0.45 * lumpy - fibrous) * core;
    // Some bands are thin enough to let the blue show through; and here and there
    // a faint, even sheet of ice milks the sky between them.
    const double thin = 0.45 + 0.75 * fbm(along * 0.04, across * 0.12, 318, 2);
    const double sheet = 0.012 * smoothstep(0.5, 0.75, fbm(x * 0.03, z * 0.05, 319, 3));
    return bands * (0.08 + 0.92 * mass) * (0.3 + 1.9 * heads) * thin + sheet;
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
                            .steps = 14,
                            .lightReach = 1.0,
                            .lightSteps = 3};
    auto picture = photoGrid(
        size,
        [=](double x, double y) {
            const Vec3 ray = view.ray(x, y);
            const CloudLight seen = gatherCloud(layer, light, ray, pointJitter(x, y, 308));
            return develop(overBackground(seen, skyAt(ray), skyAt({0.0, 0.1, 1.0}), 120.0), 1.0);
        },
        2);
    return [picture](double x, double y) { return (*picture)(x, y); };
}

}  // namespace nefelio::assets
