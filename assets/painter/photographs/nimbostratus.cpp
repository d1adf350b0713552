// Nimbostratus: a low, thick, dark grey layer with a cool violet cast and ragged,
// wet scud under it. Grey veils of rain hang from its base to the ground and its
// base swallows the tops of the far hills; the sun is only a faint brightening
// left of the centre. Ridge behind ridge fades into the rain towards the horizon,
// and the near hills, rolling and wooded in clumps, stand dark along the bottom.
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
constexpr std::uint32_t kSeed = 800;

constexpr double kSunX = 0.36;  // fractions of the width and height
constexpr double kSunY = 0.28;
constexpr double kBase = 0.55;  // the layer's mean base and its top, km
constexpr double kTop = 2.4;
constexpr double kVisibility = 16.0;  // km, in the rain under the layer
constexpr double kScudReach = 18.0;   // km: farther off the scud is lost in the rain
// How far the rise on the right of the near hill stands above its low left
// end, in picture units.
constexpr double kKnoll = 16.0;

// The layer: thick and dark, its base hanging in lumps and sagging folds, with
// darker and lighter places where the cloud above is thicker or thinner; thinner
// along the line of sight to the sun. Its finest detail fades with distance,
// where it grows smaller than the picture can show.
struct Layer {
    Vec3 sun;
    double operator()(const Vec3& p) const {
        const double fine = smoothstep(30.0, 6.0, p.z);
        const double sag = noise::fbm3(p.x * 0.6, p.y * 0.5, p.z * 0.45, kSeed + 1, 4) - 0.5;
        const double tatters = noise::fbm3(p.x * 1.6, p.y * 2.0, p.z * 1.6, kSeed + 30, 3) - 0.5;
        const double base = kBase + 0.5 * sag + 0.3 * fine * tatters;
        const double body = smoothstep(0.0, 1.0, (p.y - base) / 0.28);
        if (body <= 0.0) {
            return 0.0;
        }
        const double lumps = noise::fbm3(p.x * 1.2, p.y * 1.5, p.z * 1.2, kSeed + 2, 3);
        const double mottling =
            fine * (noise::fbm3(p.x * 4.0, p.y * 4.0, p.z * 4.0, kSeed + 27, 2) - 0.5);
        // The layer's top rises and falls, so that the light coming through it
        // varies from place to place.
        const double top = kBase + 0.5 + 1.4 * fbm(p.x * 0.35, p.z * 0.35, kSeed + 28, 4);
        const double under = smoothstep(top, top - 0.3, p.y);
        const double sigma = 3.0 * body * under * std::max(0.05, 0.55 + lumps + 1.2 * mottling);
        // Where the sun stands the layer is a little thinner.
        const double toSun = dot(normalised(p), sun);
        return sigma * (1.0 - 0.75 * smoothstep(0.8, 0.99, toSun));
    }
};

// Scud: torn fragments of wet cloud drifting below the base, in ragged strands
// drawn out by the wind.
double scud(const Vec3& p) {
    const double drift = noise::fbm3(p.x * 0.25, p.y * 0.5, p.z * 0.25, kSeed + 31, 2) - 0.5;
    const double tear = noise::fbm3(p.x * 0.5 + drift, p.y * 2.2, p.z * 0.9 + drift, kSeed + 3, 4);
    const double low =
        smoothstep(kBase - 0.38, kBase - 0.15, p.y) * smoothstep(kBase + 0.1, kBase - 0.1, p.y);
    // Within the shreds the wet cloud is clotted, thick in knots and thin between.
    const double clots = noise::fbm3(p.x * 2.5, p.y * 4.0, p.z * 2.5, kSeed + 32, 2);
    // Overhead the scud merges into the base; it shows as shreds farther off,
    // and far off, where the line of sight would pass through many of them,
    // they are lost in the rain.
    const double shown = smoothstep(2.5, 5.0, p.z) * smoothstep(kScudReach, 9.0, p.z);
    return 9.0 * smoothstep(0.54, 0.62, tear) * (0.4 + 1.2 * clots) * low * shown;
}

// A march through a level slab of cloud between heights `low` and `high`,
// cut to the part of the line of sight that lies in it and no farther than
// `farthest`, with samples closer together near the viewer than far off, where
// a picture pixel spans more of the cloud.
CloudVolume slabMarch(const CloudVolume& cloud, Vec3 ray, double low, double high, double farthest,
                      int maxSteps) {
    CloudVolume v = cloud;
    const double up = std::max(ray.y, 0.01);
    const double enter = std::max(0.0, low / up);
    v.farthest = std::min(farthest, high / up);
    const double stepLength = std::max(0.03, 0.005 * enter);
    v.steps = std::clamp(static_cast<int>((v.farthest - enter) / stepLength), 12, maxSteps);
    return v;
}

// A veil of rain falling from the cloud base at row `top` to the ground at row
// `foot`, in picture units: a thin veil with denser shafts some `spacing` apart,
// leaning and bending with a wind that turns along the front as they fall, streaked along the fall
// and thickest near the ground; its upper end frays into the base.
double rainVeil(double x, double y, double top, double foot, double spacing, std::uint32_t seed) {
    const double ragged = top + 3.0 * (fbm(x * 0.08, 1.3, seed + 2, 3) - 0.5);
    if (y < ragged - 3.0 || y > foot + 2.0) {
        return 0.0;
    }
    const double fallen = y - top;
    const double wind = -0.25 + 0.8 * fbm(x * 0.02, 4.7, seed + 4, 2);
    const double along = x + wind * fallen + 0.01 * fallen * fallen +
                         3.0 * (fbm(y * 0.06, x * 0.02, seed + 3, 2) - 0.5);
    const double shafts = 0.35 + 0.65 * smoothstep(0.35, 0.75, fbm(along / spacing, 0.5, seed, 3));
    const double streaks = 0.85 + 0.3 * fbm(along * 0.22, y * 0.02, seed + 1, 2);
    const double hang = smoothstep(ragged - 3.0, ragged + 5.0, y);
    const double reach = smoothstep(foot + 2.0, foot - 1.0, y);
    const double heavier = 0.6 + 0.4 * smoothstep(top, foot, y);
    return clamp01(shafts * streaks * hang * reach * heavier);
}

}  // namespace

Scene nimbostratusScene(PhotoSize size) {
    const SkyView view{.size = size, .pitch = 0.1, .tanHalfWidth = std::tan(0.45)};
    const Vec3 sun = view.ray(kSunX * size.w, kSunY * size.h);
    const SkyLight light{.sun = sun,
                         .sunlight = {0.5, 0.49, 0.5},
                         .ambientAbove = {0.05, 0.049, 0.0545},
                         .ambientBelow = {0.02, 0.0196, 0.0215},
                         .forward = 0.35,
                         .backShare = 0.2};
    const CloudVolume layer{.extinction = Layer{sun},
                            .low = {-80.0, kBase - 0.4, 0.0},
                            .high = {80.0, kTop, 80.0},
                            .steps = 96,
                            .lightReach = 4.0,
                            .lightSteps = 5};
    const CloudVolume shreds{.extinction = scud,
                             .low = {-80.0, kBase - 0.38, 0.0},
                             .high = {80.0, kBase + 0.1, 80.0},
                             .steps = 64,
                             .lightReach = 0.8,
                             .lightSteps = 2};
    // The rain-filled air under the layer, lit by the grey light coming through it.
    const Rgb haze{0.095, 0.093, 0.102};
    // Under the layer no sunlight falls: the scud is lit only from above, by the
    // grey light coming through the layer, and darker beneath.
    const SkyLight shade{.sun = sun,
                         .sunlight = {0.0, 0.0, 0.0},
                         .ambientAbove = {0.07, 0.069, 0.075},
                         .ambientBelow = {0.022, 0.0215, 0.024}};
    // Rows where things at a distance (km) stand on the ground and where the cloud
    // base lies above them.
    const auto groundRow = [view](double km) { return view.rowAt(std::atan2(-0.002, km)); };
    const auto baseRow = [view](double km) { return view.rowAt(std::atan2(kBase, km)); };
    const Treeline woods{
        .crown = 3.6, .height = 3.8, .relief = 1.0, .spires = 0.03, .seed = kSeed + 9};
    const Treeline tall{
        .crown = 4.0, .height = 4.4, .relief = 1.0, .spires = 0.05, .seed = kSeed + 36};
    auto picture = photoGrid(size, [=](double x, double y) {
        const Vec3 ray = view.ray(x, y);
        // The sky, and below the horizon the murk the land is seen against.
        const Vec3 skyRay = normalised({ray.x, std::max(ray.y, 0.012), ray.z});
        const CloudLight cloud = gatherCloud(slabMarch(layer, skyRay, kBase - 0.4, kTop, 80.0, 140),
                                             light, skyRay, pointJitter(x, y, kSeed + 22));
        // The base is darker where the deck above it is thicker and lighter where
        // it thins: patches that shrink with distance as the base recedes, and far
        // off, broad breaks and darker stretches along the horizon.
        const double onBaseX = kBase * skyRay.x / skyRay.y;
        const double onBaseZ = kBase * skyRay.z / skyRay.y;
        const double deckPatches = (fbm(onBaseX * 1.1, onBaseZ * 1.0, kSeed + 46, 4) - 0.5) *
                                       smoothstep(45.0, 10.0, onBaseZ) +
                                   (fbm(onBaseX * 0.25, onBaseZ * 0.1, kSeed + 47, 3) - 0.5) *
                                       smoothstep(12.0, 30.0, onBaseZ);
        const Rgb sky = overBackground(cloud, haze, haze, kVisibility) * (1.0 + 2.3 * deckPatches);
        // The land, far to near: each ridge seen through the rain-filled air
        // between it and the viewer, so that the far ones are pale and flat and
        // the near ones dark. The distance of the nearest land hides the scud
        // beyond it.
        Rgb c = sky;
        double landDistance = 80.0;
        const Rgb earth{0.012, 0.0118, 0.0128};
        const auto seenAt = [&](Rgb colour, double km) {
            return mix(haze, colour, std::exp(-km / (0.9 * kVisibility)));
        };
        const auto land = [&](Rgb colour, double cover, double km) {
            if (cover > 0.0) {
                c = mix(c, seenAt(colour, km), cover);
                if (cover > 0.5) {
                    landDistance = km;
                }
            }
        };
        // The farthest hills, barely there, their tops in the cloud.
        const double farthest = hillLine(x, groundRow(22.0) - 1.5, 2.5, 30.0, kSeed + 37);
        const double swallowFarthest = smoothstep(
            baseRow(22.0) - 1.0, baseRow(22.0) + 2.5 + 2.0 * fbm(x * 0.15, 2.1, kSeed + 38, 3), y);
        land(earth, edgeCoverage(farthest - y) * swallowFarthest, 22.0);
        // The far hills: the cloud base comes down over their tops, and mist lies
        // in their valleys, so that they are palest at the foot.
        const double far = hillLine(x, groundRow(12.0) - 2.0, 3.0, 22.0, kSeed + 10) -
                           6.0 * bell(x, size.w * 0.72, 10.0) - 4.0 * bell(x, size.w * 0.1, 8.0) -
                           2.5 * bell(x, size.w * 0.47, 6.0);
        const double swallowFar =
            smoothstep(baseRow(12.0) - 4.5,
                       baseRow(12.0) + 1.0 + 4.0 * fbm(x * 0.2, y * 0.3, kSeed + 26, 3), y);
        const double farMist = 0.5 * smoothstep(far + 3.0, groundRow(12.0) + 3.0, y);
        land(mix(earth, haze, farMist),
             edgeCoverage(far - y + 0.6 * (fbm(x * 0.9, y, kSeed + 20, 2) - 0.5)) * swallowFar,
             12.0);
        // Rain over the far country, in front of the far hills, and farther off
        // hanging from the base where it meets the horizon, so that there is no
        // clean line between them.
        const double farthestRain =
            rainVeil(x, y, baseRow(40.0) - 10.0, groundRow(12.0), 9.0, kSeed + 50);
        c = mix(c, haze * 1.15, 0.6 * farthestRain);
        const double farRain = rainVeil(x, y, baseRow(9.0), groundRow(9.0), 14.0, kSeed + 40);
        c = mix(c, haze * 1.3, 0.75 * farRain);
        // A wooded ridge a few kilometres off: darker, its slopes patched with
        // forest and fields, mist rising from its foot.
        const double mid = hillLine(x, groundRow(4.5) + 2.5, 4.0, 20.0, kSeed + 11) -
                           3.0 * bell(x, size.w * 0.35, 12.0);
        const double patches = fbm(x * 0.25, y * 0.6, kSeed + 41, 3) - 0.5;
        const double midMist = 0.4 * smoothstep(mid + 3.0, mid + 10.0, y);
        land(mix(earth * (1.0 + 1.2 * patches), haze, midMist),
             edgeCoverage(mid - y + 0.7 * (fbm(x * 1.1, y, kSeed + 21, 2) - 0.5)), 4.5);
        // Nearer rain, in front of the ridge, falling from the base above it.
        const double nearRain =
            rainVeil(x, y, baseRow(3.5), groundRow(3.5) + 8.0, 24.0, kSeed + 42);
        c = mix(c, haze * 1.35, 0.7 * nearRain);
        // Torn scud drifts below the base, in front of what lies beyond it.
        const CloudLight torn =
            gatherCloud(slabMarch(shreds, skyRay, kBase - 0.38, kBase + 0.1,
                                  std::min(landDistance, kScudReach / std::max(skyRay.z, 0.1)), 72),
                        shade, skyRay, pointJitter(x, y, kSeed + 25));
        c = overBackground(torn, c, haze, kVisibility);
        // A nearer, lower hill a couple of kilometres off, swelling on the left,
        // grey through the rain and misty at its foot.
        const double second = hillLine(x, groundRow(2.0) + 9.0, 3.5, 28.0, kSeed + 48) -
                              7.0 * bell(x, size.w * 0.3, 30.0);
        const double secondMist = 0.55 * smoothstep(second + 1.0, second + 10.0, y);
        land(mix(earth * (1.3 + 1.4 * patches), haze, secondMist),
             edgeCoverage(second - y + 0.5 * (fbm(x * 1.3, y, kSeed + 49, 2) - 0.5)), 2.8);
        // The near hill: a long rolling shape, low on the left and swelling into a
        // rounded rise on the right, bare in places, with woods on it in clumps
        // of uneven size and, here and there, a group of taller trees.
        const double nearTop = hillLine(x, size.h * 0.94, 4.5, 22.0, kSeed + 12) -
                               kKnoll * bell(x, size.w * 0.74, 42.0) -
                               4.0 * bell(x, size.w * 0.12, 18.0);
        const double stands = 3.0 * (fbm(x * 0.06, 5.9, kSeed + 44, 2) - 0.5);
        const double clumps = smoothstep(0.32, 0.5, fbm(x * 0.05, 8.3, kSeed + 34, 3));
        const double tallGroups = smoothstep(0.45, 0.68, fbm(x * 0.08, 2.7, kSeed + 35, 3));
        // Where there are no clumps the canopy sinks below the crest, out of sight.
        const double bare = 9.0 * (1.0 - clumps);
        const double trees =
            woodsCoverage(x, y, nearTop + stands + bare, woods,
                          nearTop + stands + bare + 7.0 * (1.0 - tallGroups), tall);
        const double ground = edgeCoverage(nearTop - y);
        const double slope = fbm(x * 0.15, y * 0.3, kSeed + 43, 4) - 0.5;
        land(earth * (0.7 + 0.8 * slope), std::max(trees, ground), 0.9);
        // The light under rain clouds: a cold grey, faintly violet, but not
        // evenly so: warmer and brighter towards the sun, bluer where the rain
        // is heaviest, and browner in the murk over the land.
        const double warmth = fbm(x * 0.025, y * 0.03, kSeed + 45, 2) - 0.5 +
                              0.5 * bell(x, kSunX * size.w, 30.0) * bell(y, kSunY * size.h, 22.0);
        const double murk = smoothstep(size.h * 0.45, size.h * 0.8, y);
        const Rgb tint{1.0 + 0.09 * warmth + 0.03 * murk, 1.0 + 0.03 * warmth + 0.01 * murk,
                       1.0 - 0.08 * warmth - 0.04 * murk};
        return develop(c * tint, 0.8) * Rgb{1.0, 0.99, 1.0};
    });
    return [picture](double x, double y) { return (*picture)(x, y); };
}

}  // namespace nefelio::assets
