// Nimbostratus: a low, thick, dark grey layer with a cool violet cast, its base a
// soft murk with ragged, wet scud drifting under it. Grey veils of rain hang from
// it to the ground and it swallows the crest of a far hill; the sun is only a
// diffuse brightening left of the centre. Below the viewer the low country fades
// into the rain, and the near hill, in fields and clumps of wood, stands dark
// along the bottom.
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

// The base of this picture's noise seeds: each of its seeds is kSeed plus an offset.
constexpr std::uint32_t kSeed = 800;

constexpr double kSunX = 0.36;  // fractions of the width and height
constexpr double kSunY = 0.28;
constexpr double kBase = 0.55;  // the layer's mean base and its top, km
constexpr double kTop = 2.4;
constexpr double kVisibility = 16.0;  // km, in the rain under the layer
// km, along the base, where the rain is seen edge-on and fills the view
constexpr double kSkyVisibility = 8.0;
constexpr double kScudReach = 6.5;  // km: farther off the scud is lost in the rain
// How far the rise on the right of the near hill stands above its low left
// end, in picture units.
constexpr double kKnoll = 16.0;
// How high the viewer stands above the low country, km.
constexpr double kLookout = 0.15;

// The layer: thick and dark, its base a soft, ill-defined murk that sags in broad
// folds, with darker and lighter places where the cloud above is thicker or
// thinner; thinner along the line of sight to the sun.
struct Layer {
    Vec3 sun;
    double operator()(const Vec3& p) const {
        const double sag = noise::fbm3(p.x * 0.4, p.y * 0.5, p.z * 0.3, kSeed + 1, 3) - 0.5;
        const double base = kBase + 0.5 * sag;
        const double body = smoothstep(0.0, 1.0, (p.y - base) / 0.6);
        if (body <= 0.0) {
            return 0.0;
        }
        const double lumps = noise::fbm3(p.x * 0.8, p.y * 1.0, p.z * 0.8, kSeed + 2, 3);
        // The layer's top rises and falls, so that the light coming through it
        // varies from place to place.
        const double top = kBase + 0.5 + 1.4 * fbm(p.x * 0.35, p.z * 0.35, kSeed + 28, 4);
        const double under = smoothstep(top, top - 0.3, p.y);
        const double sigma = 3.0 * body * under * std::max(0.05, 0.55 + lumps);
        // Where the sun stands the layer is a little thinner.
        const double toSun = dot(normalised(p), sun);
        return sigma * (1.0 - 0.6 * smoothstep(0.8, 0.99, toSun));
    }
};

// Scud `height` km up over `behind` at picture point `x` from the middle column,
// `above` rows above the horizon, along `ray`: shreds drawn out by the wind,
// gathered in drifts with open air between them. Each shred is about as deep as
// it is wide, so that it shrinks towards the horizon as a whole rather than
// flattening into streaks. They are darker than the base above them and clotted
// within, merged with the base overhead, lost in the rain far off, and hidden by
// land nearer than they are.
Rgb scudOver(Rgb behind, double x, double above, const Vec3& ray, double height,
             double landDistance, Rgb haze, std::uint32_t seed) {
    if (ray.y < 0.01 || above < 1.0) {
        return behind;
    }
    const double km = height / ray.y;
    if (km > std::min(landDistance, kScudReach)) {
        return behind;
    }
    // Picture coordinates in which a shred keeps its size at every distance.
    // Nearer, higher in the picture, the shreds keep their size rather than
    // spreading out from the vanishing point.
    const double u = x / (1.4 * (6.0 + 0.7 * above));
    const double v = std::log(above) / 0.8;
    const double warp = fbm(u * 0.5, v * 0.5, seed + 1, 3) - 0.5;
    const double drifts = fbm(u * 0.25, v * 0.25, seed + 2, 2);
    const double tear = fbm(u + 1.0 * warp, v + 0.8 * warp, seed, 5, 0.6);
    const double threshold = 0.86 - 0.6 * drifts;
    // Their edges fray into wisps.
    const double frayed = 0.08 * (fbm(u * 9.0, v * 6.0, seed + 5, 2) - 0.5);
    const double cover = smoothstep(threshold - 0.065, threshold + 0.075, tear + frayed) *
                         smoothstep(0.7, 1.8, km) * smoothstep(kScudReach, 3.5, km);
    const double clots = fbm(u * 4.0, v * 4.0, seed + 3, 3);
    const Rgb body = haze * (0.12 + 0.5 * clots);
    return mix(behind, mix(haze, body, std::exp(-km / kVisibility)), 0.9 * cover);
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
// leaning and bending with a wind that turns along the front as they fall, streaked along the
// fall and thinning towards the ground as the drops spread out; its upper end frays into the base.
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
    const double thinning = 1.0 - 0.35 * smoothstep(top, foot, y);
    return clamp01(shafts * streaks * hang * reach * thinning);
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
    // The rain-filled air under the layer, lit by the grey light coming through it.
    const Rgb haze{0.112, 0.11, 0.121};
    // Rows where things at a distance (km) stand on the ground and where the cloud
    // base lies above them.
    const auto groundRow = [view](double km) { return view.rowAt(std::atan2(-0.002, km)); };
    const auto baseRow = [view](double km) { return view.rowAt(std::atan2(kBase, km)); };
    const double horizon = view.rowAt(0.0);
    const double farHillGround = groundRow(10.0);
    const double farHillBase = baseRow(10.0);
    const double heavyRainBase = baseRow(6.0);
    const double heavyRainGround = groundRow(6.0);
    const double spurGround = groundRow(3.0);
    const double lightRainBase = baseRow(3.5);
    const double lightRainGround = groundRow(3.5);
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
        // it thins, in broad, soft patches.
        const double deckPatches = fbm(x * 0.03, y * 0.05, kSeed + 46, 3) - 0.5;
        // Where the sun shows through, a broad, diffuse brightening.
        const double glow = bell(x, kSunX * size.w, 26.0) * bell(y, kSunY * size.h, 16.0);
        const Rgb sky = overBackground(cloud, haze, haze, kSkyVisibility) *
                        (1.0 + 1.6 * deckPatches + 0.35 * glow);
        // Low over the horizon the rain, seen edge-on through many kilometres,
        // hides the far base in a paler grey, thicker in some places than others.
        const double farRain = smoothstep(horizon - 15.0, horizon - 1.0, y) *
                               (0.45 + 0.35 * fbm(x * 0.03, 0.7, kSeed + 66, 2));
        Rgb c = mix(sky, haze * 1.1, farRain);
        // The land, far to near, each part seen through the rain-filled air
        // between it and the viewer; the distance of the nearest hides the scud
        // beyond it.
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
        // The low country below the viewer, falling away to the horizon: fields of
        // unlike tones, hedges and copses, fading into the rain with distance.
        if (ray.y < 0.0) {
            const double km = std::min(40.0, kLookout / -ray.y);
            const double gx = ray.x * km;
            const double gz = ray.z * km;
            const noise::Cells fields = noise::worley(gx * 1.4, gz * 2.2, kSeed + 60, 0.8);
            const double tone =
                0.7 + 1.1 * noise::hash01(static_cast<int>(fields.nearest), 3, kSeed + 61);
            const double hedge = smoothstep(0.02, 0.1, fields.f2 - fields.f1);
            const double copse = smoothstep(0.58, 0.66, fbm(gx * 1.1, gz * 1.8, kSeed + 62, 3));
            const double detail = smoothstep(9.0, 2.5, km);
            const double shade = 1.6 + (tone * hedge * (1.0 - 0.7 * copse) - 1.6) * detail;
            land(earth * shade, edgeCoverage(horizon - 0.3 - y, 0.6), km);
            // Banks of mist lie over the low ground here and there.
            const double banks = smoothstep(0.5, 0.72, fbm(gx * 0.25, gz * 0.6, kSeed + 69, 3));
            c = mix(c, haze * 1.2, 0.6 * banks * smoothstep(1.5, 4.0, km));
        }
        // A long far hill, its crest rising into the cloud on the left and
        // sinking into the rain on the right.
        const double farTop = hillLine(x, farHillGround + 1.0, 2.5, 26.0, kSeed + 10) -
                              6.0 * bell(x, size.w * 0.14, 14.0) -
                              8.0 * bell(x, size.w * 0.3, 20.0) - 3.0 * bell(x, size.w * 0.5, 9.0) +
                              3.0 * bell(x, size.w * 0.8, 20.0);
        const double swallowFar = smoothstep(
            farHillBase - 1.0, farHillBase + 4.0 + 6.0 * fbm(x * 0.12, y * 0.25, kSeed + 26, 3), y);
        // Its slopes ribbed with spurs and gullies running down them, and the rain
        // thicker in front of some parts than others.
        const double farWoods = fbm((x + 0.7 * y) * 0.2, y * 0.15, kSeed + 41, 3) +
                                fbm((x - 0.7 * y) * 0.2, y * 0.15, kSeed + 39, 3) - 1.0;
        const double farKm = 10.0 + 8.0 * (fbm(x * 0.05, y * 0.1, kSeed + 38, 2) - 0.5);
        land(earth * std::max(0.3, 1.5 + 5.0 * farWoods),
             edgeCoverage(farTop - y + 0.6 * (fbm(x * 0.9, y, kSeed + 20, 2) - 0.5), 0.8) *
                 swallowFar,
             farKm);
        // A heavy curtain of rain left of the middle, leaning with the wind, that
        // hides much of the far hill and the country beyond, and a thinner one on
        // the right.
        const auto curtain = [&](double centre, double width, double lean, double top) {
            const double along =
                x - centre - lean * (y - top) - 6.0 * (fbm(y * 0.05, centre, kSeed + 63, 2) - 0.5);
            return bell(along, 0.0, width) *
                   smoothstep(0.3, 0.7, fbm(along * 0.08, 0.2, kSeed + 64, 2) + 0.25);
        };
        if (landDistance > 6.0) {
            const double heavyRain =
                rainVeil(x, y, heavyRainBase - 8.0, heavyRainGround + 3.0, 20.0, kSeed + 50) *
                curtain(size.w * 0.42, 26.0, -0.15, heavyRainBase);
            c = mix(c, haze * 0.9, clamp01(2.0 * heavyRain));
        }
        // A wooded spur a few kilometres off coming down from the right.
        const double spurTop = hillLine(x, spurGround + 9.0, 2.5, 16.0, kSeed + 11) -
                               12.0 * smoothstep(size.w * 0.35, size.w * 1.05, x);
        const double spurWoods = fbm(x * 0.35, y * 0.8, kSeed + 47, 3) - 0.5;
        const double spurMist = 0.45 * smoothstep(spurTop + 2.0, spurTop + 9.0, y);
        land(mix(earth * (1.0 + 1.6 * spurWoods), haze, spurMist),
             edgeCoverage(spurTop - y + 0.8 * (fbm(x * 1.1, y, kSeed + 21, 2) - 0.5)), 3.0);
        if (landDistance > 3.0) {
            const double lightRain =
                rainVeil(x, y, lightRainBase - 4.0, lightRainGround + 10.0, 12.0, kSeed + 42) *
                curtain(size.w * 0.8, 14.0, -0.1, lightRainBase);
            c = mix(c, haze * 0.8, clamp01(1.2 * lightRain));
        }
        // Torn scud drifts below the base, in front of what lies beyond it.
        c = scudOver(c, x - 0.5 * size.w, horizon - y, ray, 0.3, landDistance, haze, kSeed + 70);
        // The near hill: a long rolling shape, low on the left and swelling into a
        // rounded rise on the right, its slopes in wet pasture parted by hedges,
        // with woods on it in clumps of uneven size and, here and there, a group
        // of taller trees.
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
        const double ground = edgeCoverage(nearTop - y, 0.3);
        // Its slope facing the viewer: wet pasture in fields of unlike greys,
        // foreshortened, parted by dark hedges, with here and there a wood; darker
        // at the bottom, nearest, in the shadow of the rise.
        const double below = y - nearTop;
        const noise::Cells plots =
            noise::worley(x * 0.05 + 0.8 * (fbm(x * 0.03, y * 0.1, kSeed + 67, 2) - 0.5),
                          below * 0.14, kSeed + 68, 0.85);
        const double plotTone = noise::hash01(static_cast<int>(plots.nearest), 5, kSeed + 69);
        const double hedge = smoothstep(0.02, 0.08, plots.f2 - plots.f1);
        const double slope = fbm(x * 0.15, y * 0.3, kSeed + 43, 4) - 0.5;
        const double field = plotTone < 0.3 ? 0.6 + 1.2 * std::max(0.0, slope)
                                            : (1.6 + 2.2 * plotTone) * (0.45 + 0.55 * hedge);
        const double open =
            smoothstep(1.0, 3.5, below) * smoothstep(size.h * 1.0, size.h * 0.82, y);
        const double hillTone =
            (0.7 + 0.8 * slope) * (1.0 - open) + field * (0.9 + 0.4 * slope) * open;
        // The woods reach a little way down the slope below their crowns.
        const double wooded =
            trees * smoothstep(nearTop + stands + bare + 6.0, nearTop + stands + bare + 2.0, y);
        // The pasture keeps a trace of its green, even in this light.
        const Rgb grass = mix(Rgb{1.0, 1.0, 1.0}, Rgb{0.92, 1.08, 0.88}, open);
        // Nearest, at the bottom, the slope lies in the shadow of the rise.
        const double nearest = 1.0 - 0.45 * smoothstep(size.h * 0.8, size.h, y);
        land(mix(earth * grass * hillTone, earth * 0.6, wooded) * nearest, std::max(trees, ground),
             0.9);
        // The light under rain clouds: a cold grey, faintly violet, but not
        // evenly so: warmer and brighter towards the sun, and browner in the murk
        // over the land.
        const double warmth = fbm(x * 0.025, y * 0.03, kSeed + 45, 2) - 0.5 +
                              0.5 * bell(x, kSunX * size.w, 30.0) * bell(y, kSunY * size.h, 22.0);
        const double murk = smoothstep(size.h * 0.45, size.h * 0.8, y);
        const Rgb tint{1.0 + 0.09 * warmth + 0.03 * murk, 1.0 + 0.03 * warmth + 0.01 * murk,
                       1.0 - 0.08 * warmth - 0.04 * murk};
        return develop(c * tint, 0.86) * Rgb{1.01, 0.975, 1.025};
    });
    return [picture](double x, double y) { return (*picture)(x, y); };
}

}  // namespace nefelio::assets
