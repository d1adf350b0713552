// Nimbostratus: a low, thick, dark purple-grey layer with ragged, wet scud under
// it. Grey veils of rain hang from its base to the ground and its base swallows
// the tops of the far hills; the sun is only a faint brightening left of the
// centre. Dark hills and trees stand along the bottom.
#include <cmath>
#include <memory>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"
#include "assets/painter/sky_volume.h"

namespace nefelio::assets {
namespace {

using noise::fbm;

constexpr double kSunX = 0.36;  // fractions of the width and height
constexpr double kSunY = 0.28;
constexpr double kBase = 0.55;  // the layer's base and top, km
constexpr double kTop = 2.4;

// The layer: thick and dark, its base ragged, with wet shreds of scud hanging
// beneath it; thinner along the line of sight to the sun.
struct Layer {
    Vec3 sun;
    double operator()(const Vec3& p) const {
        const double ragged = 0.35 * (noise::fbm3(p.x * 0.6, p.y * 0.6, p.z * 0.6, 801, 5) - 0.5);
        const double rise = (p.y - (kBase + ragged)) / 0.3;
        const double body = smoothstep(0.0, 1.0, rise);
        const double lumps = noise::fbm3(p.x * 1.5, p.y * 1.5, p.z * 1.5, 802, 4);
        const double mottling = noise::fbm3(p.x * 5.0, p.y * 5.0, p.z * 5.0, 827, 3) - 0.5;
        // The layer's top rises and falls, so that the light coming through it
        // varies from place to place.
        const double top = kBase + 0.5 + 1.4 * noise::fbm(p.x * 0.35, p.z * 0.35, 828, 4);
        const double under = smoothstep(top, top - 0.3, p.y);
        double sigma = 3.0 * body * under * std::max(0.05, 0.55 + lumps + 0.9 * mottling);
        // Where the sun stands the layer is a little thinner.
        const double toSun = dot(normalised(p), sun);
        return sigma * (1.0 - 0.6 * smoothstep(0.85, 0.99, toSun));
    }
};

// Scud: torn fragments of wet cloud drifting just below the base.
double scud(const Vec3& p) {
    const double tear = noise::fbm3(p.x * 0.7, p.y * 1.8, p.z * 0.7, 803, 4);
    const double low =
        smoothstep(kBase - 0.3, kBase - 0.05, p.y) * smoothstep(kBase + 0.2, kBase, p.y);
    // Overhead the scud merges into the base; it shows as shreds farther off.
    return 5.0 * smoothstep(0.5, 0.7, tear) * low * smoothstep(3.0, 6.0, p.z);
}

// Rain: veils hanging from the base to the ground, blown aslant, denser in shafts.
double rain(const Vec3& p) {
    if (p.y > kBase + 0.1) {
        return 0.0;
    }
    // The rain falls over a belt of country a few kilometres off, in shafts.
    const double slant = p.x + 0.35 * p.y + 0.25 * p.y * p.y +
                         0.6 * (noise::fbm(p.z * 0.2, p.y * 1.5, 829, 2) - 0.5);
    const double belt = smoothstep(4.0, 6.0, p.z) * smoothstep(16.0, 11.0, p.z);
    const double shafts = smoothstep(0.45, 0.7, noise::fbm(slant * 0.3, p.z * 0.08, 807, 3));
    const double fall = 0.8 + 0.4 * noise::fbm(slant * 4.0, p.y * 0.3, 808, 2);
    return (0.015 + 0.35 * shafts * belt) * fall * smoothstep(kBase + 0.1, kBase - 0.1, p.y);
}

}  // namespace

Scene nimbostratusScene(PhotoSize size) {
    const SkyView view{size, 0.1, std::tan(0.45)};
    const Vec3 sun = view.ray(kSunX * size.w, kSunY * size.h);
    const SkyLight light{sun, {0.5, 0.48, 0.5}, {0.05, 0.047, 0.057}, {0.02, 0.019, 0.023}, 0.35,
                         0.2};
    const CloudVolume layer{.extinction = Layer{sun},
                            .low = {-80.0, kBase - 0.15, 0.0},
                            .high = {80.0, kTop, 80.0},
                            .steps = 96,
                            .lightReach = 5.0,
                            .lightSteps = 7};
    const CloudVolume shreds{.extinction = scud,
                             .low = {-80.0, kBase - 0.3, 0.0},
                             .high = {80.0, kBase + 0.2, 80.0},
                             .steps = 72,
                             .lightReach = 0.8,
                             .lightSteps = 3};
    const CloudVolume shafts{.extinction = rain,
                             .low = {-80.0, -1.0, 0.0},
                             .high = {80.0, kBase + 0.1, 40.0},
                             .steps = 40,
                             .lightReach = 0.5,
                             .lightSteps = 1};
    const SkyLight underLight{sun, {0.0, 0.0, 0.0}, {0.16, 0.155, 0.175}, {0.09, 0.086, 0.1}};
    const Rgb haze{0.1, 0.096, 0.11};
    // Under the layer no sunlight falls: the scud is lit only by the grey light
    // coming through the layer above it.
    const SkyLight shade{sun, {0.0, 0.0, 0.0}, {0.09, 0.086, 0.1}, {0.03, 0.029, 0.034}};
    const Treeline trees{4.5, 4.5, 0.8, 0.06, 809};
    auto picture = photoGrid(size, [=](double x, double y) {
        const Vec3 ray = view.ray(x, y);
        const CloudLight cloud = gatherCloud(layer, light, ray, pointJitter(x, y, 822));
        // Below the horizon, the plain beneath the rain.
        const Rgb ground{0.035, 0.033, 0.04};
        const CloudLight torn = gatherCloud(shreds, shade, ray, pointJitter(x, y, 825));
        Rgb c = ray.y < 0.0
                    ? ground
                    : overBackground(torn, overBackground(cloud, haze, haze, 30.0), haze, 30.0);
        CloudVolume before = shafts;
        // The land: far hills whose tops the cloud base swallows, a nearer ridge,
        // and near hills with trees on their crest, each seen through the rain
        // between it and the viewer.
        const auto land = [&](Rgb colour, double cover, double distance) {
            if (cover > 0.0) {
                before.farthest = distance;
                const CloudLight wet = gatherCloud(before, underLight, ray, pointJitter(x, y, 824));
                c = mix(c, overBackground(wet, colour, haze, 30.0), cover);
            }
        };
        before.farthest = ray.y < 0.0 ? std::min(40.0, 0.2 / -ray.y) : 40.0;
        const CloudLight wet = gatherCloud(before, underLight, ray, pointJitter(x, y, 823));
        c = overBackground(wet, c, haze, 30.0);
        // The cloud base meets the far hills a little above the horizon.
        const double baseAtHills = view.rowAt(std::atan2(kBase, 14.0));
        const double far =
            hillLine(x, size.h * 0.64, 7.0, 26.0, 810) - 6.0 * bell(x, size.w * 0.7, 14.0);
        land(Rgb{0.05, 0.048, 0.058},
             edgeCoverage(far - y + 0.8 * (fbm(x * 0.9, y, 820, 2) - 0.5)) *
                 smoothstep(baseAtHills - 2.0,
                            baseAtHills + 4.0 + 3.0 * fbm(x * 0.2, y * 0.3, 826, 3), y),
             14.0);
        const double mid = hillLine(x, size.h * 0.8, 4.0, 22.0, 811);
        land(Rgb{0.03, 0.028, 0.034}, edgeCoverage(mid - y + 0.8 * (fbm(x * 1.1, y, 821, 2) - 0.5)),
             6.0);
        const double near = hillLine(x, size.h * 0.88, 3.0, 35.0, 812) + 0.05 * (x - size.w * 0.5);
        land(Rgb{0.008, 0.007, 0.009}, treelineCoverage(x, y, near, trees), 1.2);
        // The light under rain clouds: a cold, purple grey.
        return develop(c, 0.8) * Rgb{0.99, 0.96, 1.04};
    });
    return [picture](double x, double y) { return (*picture)(x, y); };
}

}  // namespace nefelio::assets
