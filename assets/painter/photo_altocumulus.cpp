// Altocumulus at sunset: a layer of small rounded cloudlets of varied size, some
// merged, in loose rows that shrink towards the horizon, where the layer ends over
// a band of clear, glowing sky with a few thin streaks low down. The sun has just
// set behind the dark ridges and lights the cloudlets warm from below; a yellow
// mist glows in the valley along the bottom.
#include <cmath>
#include <memory>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"
#include "assets/painter/sky_volume.h"

namespace nefelio::assets {
namespace {

using noise::fbm;

constexpr double kBase = 3.4;  // the layer's base, km

// How much cloud the layer holds over ground point (x, z), 0 to 1: small rounded
// cloudlets of varied size and spacing, in loose rows across the view, some
// merged, in patches of denser and thinner cover.
double cloudlets(double x, double z) {
    // Masses of cloud and lanes of sky between them.
    // The layer ends in a ragged edge some way off, leaving a band of clear sky
    // over the horizon.
    const double edge = 34.0 + 14.0 * (fbm(x * 0.03, 0.7, 508, 3) - 0.5);
    const double masses =
        (fbm(x * 0.14, z * 0.22, 505, 5) - 0.02) * smoothstep(edge + 6.0, edge - 6.0, z);
    // Within them, cloudlets in loose rows across the view, running together where
    // the cover is dense: small ones in some places, larger and fewer in others.
    // Far off, the cloudlets are too small to tell apart and run together into a
    // dappled band; their finest lumps go first.
    const double near = smoothstep(45.0, 12.0, z);
    // Here the cloudlets lie in rows drawn out across the view, there they are
    // nearly round.
    const double aspect = 0.45 + 0.4 * fbm(x * 0.05, z * 0.08, 511, 2);
    const auto cells = [&](double size, std::uint32_t seed) {
        const double cx = x / size;
        const double cz = z / (size * aspect);
        const double warp = fbm(cx * 0.3, cz * 0.3, seed + 1, 3) - 0.5;
        // Creases of noise part the layer into lumps of every shape; a few
        // lattice cells keep some of the rounded, row-like order.
        const double creases = noise::turbulence3(cx * 0.7 + warp * 1.5, 0.37 * seed,
                                                  cz * 0.7 + warp * 0.8, seed + 3, 3);
        const noise::Cells c = noise::worley(cx + warp * 1.6, cz + warp * 0.8, seed, 1.0);
        const double lumps = fbm(cx * 2.5, cz * 2.5, seed + 2, 4) - 0.5;
        const double shape = 0.5 * (1.0 - mergedCells(c, 0.3) * 1.3) + 0.9 * (creases - 0.3);
        return shape * (0.4 + 0.6 * near) + 0.9 * lumps * near;
    };
    const double larger = smoothstep(0.42, 0.58, fbm(x * 0.07, z * 0.1, 506, 3));
    const double smaller = smoothstep(0.45, 0.6, fbm(x * 0.09, z * 0.12, 512, 3)) * (1.0 - larger);
    const double pattern = cells(1.0, 502) * (1.0 - larger - smaller) + cells(1.8, 507) * larger +
                           cells(0.6, 513) * smaller;
    return smoothstep(0.05, 0.4, 1.5 * (masses - 0.5) + 0.14 + 0.35 * pattern);
}

double extinction(const Vec3& p) {
    const double c = cloudlets(p.x, p.z);
    if (c <= 0.0) {
        return 0.0;
    }
    // Each cloudlet a rounded lump, thickest in its middle.
    // Some patches of the layer are thicker than others: there the cloudlets keep
    // a dark heart against the light, elsewhere they glow through.
    const double thick = 0.5 + 1.0 * fbm(p.x * 0.25, p.z * 0.35, 522, 3);
    const double half = (0.02 + 0.12 * c * c) * thick;
    const double h = std::abs(p.y - (kBase + 0.2)) / half;
    if (h >= 1.0) {
        return 0.0;
    }
    // Fine lumps, which only near cloudlets show.
    const double detail =
        (noise::fbm3(p.x * 9.0, p.y * 9.0, p.z * 9.0, 516, 3) - 0.5) * smoothstep(30.0, 8.0, p.z);
    return 35.0 * clamp01((1.0 - h * h) * 1.6 * c - 0.3 + detail * 0.4);
}

// Far off, low over the horizon, a few long, thin streaks of cloud.
double lowStreaks(const Vec3& p) {
    const double streaks = smoothstep(0.56, 0.74, fbm(p.x * 0.04, p.z * 0.35, 523, 4));
    const double place = smoothstep(25.0, 40.0, p.z) * smoothstep(90.0, 70.0, p.z);
    return 0.6 * streaks * place;
}

constexpr double kSunAzimuth = 0.13;  // right of the middle, radians

// The evening sky: hazy yellow-grey overhead, a yellow glow over the horizon,
// brightest where the sun has set.
Rgb skyAt(Vec3 ray) {
    const double elevation = elevationOf(ray);
    const double azimuth = std::atan2(ray.x, ray.z) - kSunAzimuth;
    const double towardsSun = std::exp(-azimuth * azimuth / 0.3);
    const Rgb high{0.16, 0.15, 0.13};
    const Rgb low{0.85, 0.62, 0.26};
    Rgb c = mix(high, low, std::exp(-elevation / (0.12 + 0.06 * towardsSun)));
    return c + Rgb{1.0, 0.75, 0.3} * (0.6 * towardsSun * std::exp(-elevation / 0.05));
}

// Small, dense woods along the crest of the near ridge.
constexpr Treeline kCrestWoods{1.9, 1.3, 0.7, 0.0, 515};

}  // namespace

Scene altocumulusScene(PhotoSize size) {
    // The camera tilted up a little: the horizon lies at three quarters of the height.
    const SkyView view{size, 0.156, std::tan(0.45)};
    const SkyLight light{normalised({std::sin(kSunAzimuth), -0.02, std::cos(kSunAzimuth)}),
                         {1.2, 0.4, 0.075},
                         {0.03, 0.028, 0.04},
                         {0.09, 0.042, 0.016},
                         0.5,
                         0.1};
    const CloudVolume cloud{.extinction = extinction,
                            .low = {-80.0, kBase, 0.0},
                            .high = {80.0, kBase + 0.4, 50.0},
                            .steps = 40,
                            .lightReach = 0.6,
                            .lightSteps = 4};
    const CloudVolume streaks{.extinction = lowStreaks,
                              .low = {-90.0, 1.7, 20.0},
                              .high = {90.0, 1.9, 90.0},
                              .steps = 16,
                              .lightReach = 1.0,
                              .lightSteps = 2};
    auto picture = photoGrid(
        size,
        [=](double x, double y) {
            const Vec3 ray = view.ray(x, y);
            const Rgb behind = skyAt(ray);
            const CloudLight low = gatherCloud(streaks, light, ray, pointJitter(x, y, 524));
            const Rgb belowLayer = overBackground(low, behind, skyAt({0.0, 0.03, 1.0}), 60.0);
            const CloudLight seen = gatherCloud(cloud, light, ray, pointJitter(x, y, 517));
            const Rgb c =
                develop(overBackground(seen, belowLayer, skyAt({0.0, 0.03, 1.0}), 45.0), 1.0);
            // High overhead the light is redder, towards the horizon yellower.
            const double high = smoothstep(0.6, 0.0, y / size.h);
            return c * Rgb{1.0 + 0.04 * high, 1.0 - 0.1 * high, 1.0 - 0.02 * high};
        },
        2);
    return [size, picture](double x, double y) {
        Rgb c = (*picture)(x, y);
        // Against the glow the land is a silhouette: a far ridge, its colour half
        // the haze's, then the near ridge, nearly black, with woods on its crest.
        const Rgb glowAbove = (*picture)(x, size.h * 0.74);
        // Folds and woods in each slope, a little darker and lighter in the haze.
        const double folds =
            fbm(x * 0.2, y * 0.5, 521, 4) - 0.5 + 0.5 * (fbm(x * 0.9, y * 1.4, 522, 3) - 0.5);
        const double far =
            hillLine(x, size.h * 0.78, 3.0, 30.0, 506) - 3.0 * bell(x, size.w * 0.25, 14.0);
        // Mist pools at the foot of each slope: a hill is darkest along its crest.
        const Rgb farLand = mix(hexRgb(0x2A1C12), glowAbove,
                                0.45 + 0.3 * smoothstep(far + 1.0, far + 8.0, y) + 0.2 * folds);
        c = mix(c, farLand, edgeCoverage(far - y));
        const double nearTop =
            hillLine(x, size.h * 0.84, 4.5, 22.0, 507) - 5.0 * bell(x, size.w * 0.8, 16.0);
        const double slope = fbm(x * 0.12, y * 0.2, 508, 5);
        const Rgb ridge = mix(hexRgb(0x140D08) * (0.85 + 0.3 * slope), glowAbove,
                              0.08 + 0.25 * smoothstep(nearTop + 2.0, size.h - 4.0, y));
        c = mix(c, ridge, treelineCoverage(x, y, nearTop + 1.0, kCrestWoods));
        // Mist fills the valley below, lit from behind by the low sun: it glows
        // yellow, brightest low down, its top rolling over the foot of the ridge.
        const double mistTop = size.h - 8.0 + 3.0 * (fbm(x * 0.08, 3.1, 509, 3) - 0.5);
        const double depth = y - mistTop;
        const double veils = fbm(x * 0.2, y * 0.35, 518, 4) - 0.5;
        const double mist = clamp01(smoothstep(-3.0, 6.0, depth + 3.0 * veils));
        const Rgb glow =
            mix(hexRgb(0xC89848), hexRgb(0xFFE890), smoothstep(0.0, 8.0, depth) + 0.3 * veils);
        return mix(c, glow, mist);
    };
}

}  // namespace nefelio::assets
