// Altocumulus at sunset: a layer of small rounded cloudlets of varied size, density
// and spacing, each heaped of smaller puffs with a ragged margin, set in loose
// slanting bands, some merged into patches, with irregular lanes of sky between
// them; they shrink and crowd together towards the horizon into a thin, mottled
// sheet and fade into the haze before they reach it. The sun has just set behind
// the ridges, right of the middle: its light skims in under the layer, so each
// cloudlet glows warm along its side towards the sun and where it is thin, and lies
// in grey-mauve shade where it is thick; the light is golden towards where the sun
// set, pinker away from it and higher up. Below, nearly black against the glow as
// a camera exposed for the sky records them, a range of far hills and a nearer
// wooded ridge running down to a lake, whose rippled water mirrors the ridge and,
// along the bottom, the yellow glow.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/painter/kit/noise.h"
#include "assets/painter/kit/sky_volume.h"
#include "assets/painter/photographs/scenes.h"

namespace nefelio::assets {
namespace {

using noise::fbm;
using noise::hash01;

// The base of this picture's noise seeds: each of its seeds is kSeed plus an offset
// of its own.
constexpr std::uint32_t kSeed = 500;

constexpr double kBase = 3.4;         // the layer's middle height, km
constexpr double kDensity = 45.0;     // extinction inside a cloudlet, per km
constexpr double kLumps = 0.06;       // how far puffs swell out of a cloudlet, km
constexpr double kSunAzimuth = 0.13;  // right of the middle, radians

// The layer over one ground point: how thick its cloud is there (km) and how far
// its middle lies above or below the layer's mean height.
struct Layer {
    double thickness = 0.0;
    double middle = 0.0;
    double density = 1.0;  // how densely packed its droplets are, as a share of kDensity
};

// A field of cloudlets at one point: how much cloud they heap up there, how thin
// (0) or dense (1) the cloudlets there are and at what height they float, as
// their shares of it weigh.
struct Masses {
    double sum = 0.0;
    double dense = 0.0;
    double lift = 0.0;  // how far above (+) or below (-) the layer's middle they float
};

// One size of cloudlet: rounded masses scattered some `spacing` km apart, each of
// its own size, that shrink away where `cover` is low, so that patches thin out
// into lone cloudlets and lanes of clear sky. Where two overlap, they run
// together into one lumpy mass.
Masses cloudletMasses(double x, double z, double spacing, double cover, double lumpiness,
                      std::uint32_t seed) {
    const double u0 = x / (spacing * 1.25);
    const double v0 = z / spacing;
    // The masses are pushed about, so that neither their outlines are circles nor
    // their places a lattice.
    const double u = u0 + 1.1 * (fbm(u0 * 0.3, v0 * 0.3, seed + 1, 3) - 0.5);
    const double v = v0 + 1.1 * (fbm(u0 * 0.3 + 7.1, v0 * 0.3 - 3.7, seed + 2, 3) - 0.5);
    // Their outlines swell into smaller lumps, which fade with distance as they
    // grow too fine to see.
    const double lumps = lumpiness * (fbm(u * 2.1, v * 2.1, seed + 3, 3) - 0.5 +
                                      0.6 * (fbm(u * 6.5, v * 6.5, seed + 4, 2) - 0.5));
    const int iu = static_cast<int>(std::floor(u));
    const int iv = static_cast<int>(std::floor(v));
    Masses m;
    for (int j = iv - 1; j <= iv + 1; ++j) {
        for (int i = iu - 1; i <= iu + 1; ++i) {
            const double cu = i + 0.5 + 0.9 * (hash01(i, j, seed) - 0.5);
            const double cv = j + 0.5 + 0.9 * (hash01(i, j, seed + 5) - 0.5);
            const double keep = hash01(i, j, seed + 6);
            const double grown = smoothstep(keep - 0.2, keep + 0.2, cover);
            const double radius = (0.32 + 0.42 * hash01(i, j, seed + 7)) * grown;
            if (radius < 0.02) {
                continue;
            }
            const double d = std::hypot(u - cu, v - cv) / radius + lumps;
            if (d >= 1.0) {
                continue;
            }
            // A dome, steep at its rim: soft but defined outlines.
            // Each cloudlet has grown to its own depth and from its own amount of
            // moisture: some are thick and dense, others thin veils of droplets.
            const double height = (0.3 + 0.7 * hash01(i, j, seed + 8)) * std::sqrt(grown);
            const double share = height * std::pow(1.0 - d * d, 0.75);
            m.sum += share;
            m.dense += share * hash01(i, j, seed + 9);
            m.lift += share * (hash01(i, j, seed + 10) - 0.5);
        }
    }
    m.dense = m.sum > 0.0 ? m.dense / m.sum : 0.5;
    m.lift = m.sum > 0.0 ? m.lift / m.sum : 0.0;
    return m;
}

// The whole layer: large, middling and small cloudlets, mixed in different
// shares from place to place, over patches of denser and thinner cover; far off,
// the layer ends in a ragged edge short of the horizon.
Layer layerAt(double x, double z) {
    const double edge = 28.0 + 10.0 * (fbm(x * 0.04, 0.7, kSeed + 8, 3) - 0.5);
    const double ending = smoothstep(edge + 4.0, edge - 12.0, z);
    const double patches = fbm(x * 0.12, z * 0.15, kSeed + 5, 4);
    // Broad lanes of open sky run through the layer, wider and fewer than the
    // gaps between patches, so that far off it does not close into even rows.
    const double lanes = smoothstep(0.32, 0.5, fbm(x * 0.045, z * 0.06, kSeed + 41, 3));
    const double cover = smoothstep(0.22, 0.5, patches) * lanes * ending;
    if (cover <= 0.0) {
        return {};
    }
    const double sizes = fbm(x * 0.06, z * 0.09, kSeed + 6, 3) - 0.5;
    const double near = smoothstep(26.0, 9.0, z);
    // The wind shear across the layer has set its cloudlets in loose bands, whose
    // direction turns slowly across the sky: along them (a) the cloudlets are
    // drawn out a little, across them (b) the bands rise and fall in waves with
    // irregular gaps between.
    const double turn = 0.62 + 0.5 * (fbm(x * 0.025, z * 0.03, kSeed + 61, 2) - 0.5);
    const double a = x * std::cos(turn) + z * std::sin(turn);
    const double b = -x * std::sin(turn) + z * std::cos(turn);
    const double phase = 2.6 * fbm(a * 0.08, b * 0.05, kSeed + 62, 3);
    const double crest = std::sin(b * 2.1 + phase * 6.283);
    const double bands = 0.45 + 0.55 * smoothstep(-0.6, 0.5, crest);
    const double banded =
        cover * (1.0 - (1.0 - bands) * (0.3 + 0.5 * smoothstep(0.4, 0.6, patches)));
    const Masses large = cloudletMasses(a, b, 1.5, banded + 0.6 * sizes, 0.3 * near, kSeed + 2);
    const Masses middling = cloudletMasses(a, b, 0.95, banded - 0.05, 0.28 * near, kSeed + 7);
    const Masses small =
        cloudletMasses(a, b, 0.55, banded - 0.15 - 0.6 * sizes, 0.2 * near, kSeed + 13);
    const double wl = 0.2 * large.sum;
    const double wm = 0.14 * middling.sum;
    const double ws = 0.08 * small.sum * (0.4 + 0.6 * near);
    // Far off, the cloudlets are too small to tell apart and run together into a
    // thin, mottled sheet, broken where the layer is broken.
    const double far = smoothstep(11.0, 22.0, z);
    const double mottled = smoothstep(0.3, 0.7, fbm(a * 0.9, b * 1.4, kSeed + 63, 3));
    const double sheet =
        0.08 * far * mottled * smoothstep(0.25, 0.5, patches) * lanes * ending * bands;
    const double heaped = wl + wm + ws + sheet;
    Layer layer;
    // Whole patches of the layer are moister or drier than others; within them
    // each cloudlet is denser or thinner than its neighbours.
    const double moisture = fbm(x * 0.08, z * 0.1, kSeed + 47, 3) - 0.5;
    const double massed = wl + wm + ws;
    const double dense =
        massed > 0.0 ? (wl * large.dense + wm * middling.dense + ws * small.dense) / massed : 0.5;
    const double ownDensity =
        std::clamp(0.06 + 0.94 * std::pow(dense, 2.4) + 1.4 * moisture, 0.04, 1.0);
    const double sheetShare = heaped > 0.0 ? sheet / heaped : 0.0;
    // The far cloudlets are thinner, flatter flakes: the light goes through them.
    layer.density = (ownDensity + (0.2 - ownDensity) * sheetShare) * (1.0 - 0.55 * far);
    // Within each mass the cloud is thicker and thinner in turn: shaded knots and
    // thin places the light shines through.
    // Finer still, the droplets gather in small curds and thin out between them,
    // a texture that is lost in the distance.
    const double curds = fbm(x * 7.5, z * 7.5, kSeed + 20, 2) - 0.5;
    const double knots = 1.0 +
                         0.7 * (0.3 + 0.7 * near) * (fbm(x * 2.6, z * 2.6, kSeed + 19, 3) - 0.5) +
                         0.9 * near * curds;
    layer.thickness = 0.28 * (1.0 - std::exp(-heaped * knots / 0.28));
    // The layer undulates a little, so that some cloudlets hang lower than others.
    // Each cloudlet floats at its own height too: the sun's rays, skimming in
    // almost level, light the undersides of those that hang low and leave those
    // behind them a little higher in their shade.
    const double lift =
        massed > 0.0 ? (wl * large.lift + wm * middling.lift + ws * small.lift) / massed : 0.0;
    layer.middle = 0.09 * (fbm(x * 0.35, z * 0.35, kSeed + 9, 3) - 0.5) + 0.12 * lift;
    return layer;
}

// The layer computed once over the ground on a grid fine near the viewer and
// coarser far off, as the picture's pixels are: evenly spaced across lines of
// sight (x / z) and in the logarithm of the distance.
class LayerMap {
  public:
    LayerMap()
        : thickness_(kColumns * kRows), middle_(kColumns * kRows), density_(kColumns * kRows) {
        forEachRowInParallel(kRows, [this](int j) {
            const double z = std::exp(kLogNear + j * kLogStep);
            for (int i = 0; i < kColumns; ++i) {
                const Layer layer = layerAt((kSideMin + i * kSideStep) * z, z);
                const std::size_t k = static_cast<std::size_t>(j) * kColumns + i;
                thickness_[k] = static_cast<float>(layer.thickness);
                middle_[k] = static_cast<float>(layer.middle);
                density_[k] = static_cast<float>(layer.density);
            }
        });
    }

    Layer at(double x, double z) const {
        if (z <= kNear) {
            return {};
        }
        const double gi = std::clamp((x / z - kSideMin) / kSideStep, 0.0, kColumns - 1.001);
        const double gj = (std::log(z) - kLogNear) / kLogStep;
        if (gj >= kRows - 1.001) {
            return {};
        }
        const int i = static_cast<int>(gi);
        const int j = static_cast<int>(gj);
        const double fx = gi - i;
        const double fy = gj - j;
        const std::size_t k = static_cast<std::size_t>(j) * kColumns + i;
        const auto blend = [&](const std::vector<float>& v) {
            const double top = v[k] + (v[k + 1] - v[k]) * fx;
            const double bottom = v[k + kColumns] + (v[k + kColumns + 1] - v[k + kColumns]) * fx;
            return top + (bottom - top) * fy;
        };
        return {blend(thickness_), blend(middle_), blend(density_)};
    }

  private:
    static constexpr double kNear = 5.0;
    static constexpr double kLogNear = 1.6094379124341003;  // log(kNear)
    static constexpr double kLogStep = 0.004;
    static constexpr int kRows = 620;  // out to about 60 km
    static constexpr double kSideMin = -0.6;
    static constexpr double kSideStep = 0.002;
    static constexpr int kColumns = 601;
    std::vector<float> thickness_;
    std::vector<float> middle_;
    std::vector<float> density_;
};

// Inside a cloudlet: a flatter base and a rounder top; the droplets thin out
// over the last hundred metres or so to its surface.
double extinction(const LayerMap& map, const Vec3& p) {
    const Layer layer = map.at(p.x, p.z);
    if (layer.thickness < 0.002) {
        return 0.0;
    }
    const double fromMiddle = p.y - kBase - layer.middle;
    double inside =
        std::min(fromMiddle + 0.4 * layer.thickness, 0.6 * layer.thickness - fromMiddle);
    // The lumps below reach out at most about kLumps: far enough outside, none can.
    if (inside < -1.5 * kLumps) {
        return 0.0;
    }
    // Each cloudlet is heaped of smaller puffs, and its base is uneven: lumps in
    // all three dimensions swell and hollow its surface.
    inside += kLumps * (2.0 * noise::fbm3(p.x * 7.0, p.y * 7.0, p.z * 7.0, kSeed + 71, 3) - 1.0);
    return kDensity * layer.density * smoothstep(0.0, 0.05, inside);
}

// The sunlight each part of the layer receives, as a share of the light that
// skims in under it towards the sun: golden where the light reaches it through
// the least air and scatters onwards to the eye, redder and then pink higher
// up and away from the sun, where only the longest-travelled, reddest light is
// left. The sun's rays cross clouds beyond the horizon and the ridges on their
// way, whose shadows fall on the layer as long lanes that point back towards
// where it set; and far off, the ridge itself shades the lowest part of the layer.
Rgb sunlitAt(Vec3 ray, double distance) {
    const double elevation = elevationOf(ray);
    const double azimuth = std::atan2(ray.x, ray.z) - kSunAzimuth;
    const double towardsSun =
        std::exp(-azimuth * azimuth / 0.12) * std::exp(-std::max(elevation, 0.0) / 0.2);
    const Rgb golden{1.15, 1.55, 1.7};
    const Rgb orange{1.0, 1.0, 1.0};
    const Rgb rosy{0.9, 0.78, 1.5};
    const Rgb mauve{0.5, 0.42, 0.9};
    const double away = smoothstep(0.15, 0.7, std::abs(azimuth));
    const double high = smoothstep(0.2, 0.45, elevation);
    Rgb tint = mix(orange, rosy, std::max(away, high) * (0.4 + 0.6 * high));
    tint = mix(tint, mauve, 0.7 * high * away);
    tint = mix(tint, golden, towardsSun);
    const Vec3 p = ray * distance;
    const double across = p.x - p.z * std::tan(kSunAzimuth);
    const double beams = smoothstep(0.5, 0.62, fbm(across * 0.22, p.z * 0.012, kSeed + 51, 3));
    // Nearer by, cloudlets that hang lower on the sun's side shade those behind
    // them, in narrower lanes drawn out along its rays.
    const double shaded = smoothstep(0.5, 0.6, fbm(across * 0.8, p.z * 0.06, kSeed + 53, 3));
    const double ridge =
        smoothstep(24.0, 38.0, p.z) * (0.6 + 0.4 * fbm(p.x * 0.1, 2.3, kSeed + 52, 2));
    return tint * ((1.0 - 0.75 * beams) * (1.0 - 0.6 * shaded) * (1.0 - 0.6 * ridge));
}

// The evening sky: grey with a hint of blue high up, warming through a hazy
// yellow-grey to a yellow glow over the horizon, brightest where the sun has set.
Rgb skyAt(Vec3 ray) {
    const double elevation = elevationOf(ray);
    const double azimuth = std::atan2(ray.x, ray.z) - kSunAzimuth;
    const double towardsSun = std::exp(-azimuth * azimuth / 0.25);
    const Rgb high{0.05, 0.055, 0.08};
    const Rgb middle{0.17, 0.125, 0.075};
    const Rgb low{0.72, 0.42, 0.12};
    Rgb c = mix(high, middle, std::exp(-elevation / (0.3 + 0.1 * towardsSun)));
    c = mix(c, low, std::exp(-elevation / (0.11 + 0.06 * towardsSun)));
    // Where the sun has set the whole sky is brighter, well up from the horizon.
    const double sunSide = std::exp(-azimuth * azimuth / 0.6) * std::exp(-elevation / 0.3);
    return c + Rgb{0.9, 0.5, 0.12} * (0.8 * towardsSun * std::exp(-elevation / 0.1)) +
           Rgb{0.09, 0.075, 0.045} * sunSide;
}

}  // namespace

Scene altocumulusScene(PhotoSize size) {
    // The camera tilted up a little: the horizon lies at three quarters of the height.
    const SkyView view{.size = size, .pitch = 0.156, .tanHalfWidth = std::tan(0.45)};
    const SkyLight light{.sun = normalised({std::sin(kSunAzimuth), -0.02, std::cos(kSunAzimuth)}),
                         .sunlight = {0.75, 0.28, 0.065},
                         .ambientAbove = {0.035, 0.037, 0.052},
                         .ambientBelow = {0.05, 0.042, 0.056},
                         .forward = 0.55,
                         .backShare = 0.15,
                         .rescattered = 0.55};
    const auto map = std::make_shared<const LayerMap>();
    const CloudVolume cloud{.extinction = [map](const Vec3& p) { return extinction(*map, p); },
                            .low = {-40.0, kBase - 0.24, 5.0},
                            .high = {40.0, kBase + 0.28, 60.0},
                            .steps = 48,
                            .lightReach = 3.0,
                            .lightSteps = 8};
    auto picture = photoGrid(
        size,
        [=](double x, double y) {
            const Vec3 ray = view.ray(x, y);
            CloudLight seen = gatherCloud(cloud, light, ray, pointJitter(x, y, kSeed + 17));
            // The sun's part of the clouds' light is tinted and shaded where it
            // falls on the layer; the sky's part is not.
            if (seen.transmittance < 0.999) {
                const Rgb skylit = seen.light + seen.sunlit * -1.0;
                seen.light = skylit + seen.sunlit * sunlitAt(ray, seen.distance);
            }
            // The haze in front of a cloudlet glows with the sky's own light in
            // that direction, so that far cloudlets fade into the sky around them.
            const Rgb behind = skyAt(ray);
            return develop(overBackground(seen, behind, behind, 22.0), 1.0);
        },
        3);
    const double horizon = view.rowAt(0.0);
    // The far shore of the lake, a little below the horizon from the camera's height.
    const double shore = horizon + 2.5;
    // The land, nearly black against the glow as a camera exposed for the sky
    // records it: far off a range of hills, a little greyed by the haze; in front
    // a wooded ridge running down to the shore, lower where the sun has set.
    const auto land = [size, picture, horizon, shore](double x, double y) {
        Rgb c = (*picture)(x, y);
        if (y < horizon - 16.0) {
            return c;
        }
        const Rgb glow = (*picture)(x, horizon - 1.0);
        const double range = hillLine(x, horizon - 3.0, 2.5, 16.0, kSeed + 31) -
                             3.0 * bell(x, size.w * 0.15, 12.0) - 1.5 * bell(x, size.w * 0.9, 8.0);
        c = mix(c, mix(hexRgb(0x140E10), glow, 0.16), edgeCoverage(range - y));
        const double ridge =
            hillLine(x, horizon + 1.5, 3.0, 22.0, kSeed + 6) - 6.0 * bell(x, size.w * 0.3, 16.0) -
            4.0 * bell(x, size.w * 0.95, 12.0) + 0.6 * (fbm(x * 0.5, 1.9, kSeed + 32, 2) - 0.5);
        const double clearing = smoothstep(0.6, 0.7, fbm(x * 0.05, 8.3, kSeed + 34, 2));
        const double tallGroups = smoothstep(0.5, 0.64, fbm(x * 0.07, 2.7, kSeed + 35, 3));
        const Treeline woods{
            .crown = 1.7, .height = 2.2, .relief = 0.8, .spires = 0.15, .seed = kSeed + 15};
        const Treeline tall{
            .crown = 2.4, .height = 4.0, .relief = 0.7, .spires = 0.35, .seed = kSeed + 36};
        const double top = std::min(ridge, shore);
        const double trees = woodsCoverage(x, y, top + 1.0 + 2.5 * clearing, woods,
                                           top + 1.0 + 5.0 * (1.0 - tallGroups), tall);
        const double slope = fbm(x * 0.15, y * 0.3, kSeed + 8, 4);
        const Rgb dark = hexRgb(0x0D0908) * (0.8 + 0.4 * slope);
        return mix(c, dark, std::max(edgeCoverage(top + 1.0 - y), trees));
    };
    // The sky and the land are computed once on the photograph's grid, where the
    // water too reads what it mirrors.
    const auto above = photoGrid(size, land);
    return [above, shore](double x, double y) {
        if (y < shore) {
            return (*above)(x, y);
        }
        // The lake: stirred by a breath of wind into fine ripples, larger towards
        // the camera, whose tilted faces each mirror the sky and the shore from a
        // little higher or lower, so that the glow reaches far down in broken
        // streaks and the shore's reflection frays. Four faces to a point.
        const double below = y - shore;
        const double spread = 1.5 + 0.45 * below;
        // Here and there the breath of wind has left the water calm, in long
        // streaks that mirror the sky more smoothly and a little more brightly.
        const double calm = smoothstep(0.4, 0.62, fbm(x * 0.02, y * 0.3, kSeed + 91, 3));
        Rgb mirrored;
        for (int k = 0; k < 4; ++k) {
            const double u = x + 0.37 * k;
            const double ripple = fbm(u * 0.18 / (1.0 + 0.05 * below),
                                      y * 2.2 / (1.0 + 0.06 * below) + 7.1 * k, kSeed + 90, 3) -
                                  0.5;
            const double tilt = spread * ripple * 2.0 * (1.0 - 0.6 * calm);
            mirrored = mirrored + (*above)(x + 0.4 * tilt, 2.0 * shore - y - 1.0 + tilt);
        }
        mirrored = mirrored * (0.25 * (0.9 + 0.16 * calm));
        // Water mirrors more of the light the more obliquely it is seen: near the
        // far shore most of it, at the bottom of the picture a third or so (in
        // light; in picture values, as the film curve has it, much more).
        const double sheen = std::pow(0.8 - 0.025 * below, 1.0 / 2.2);
        return mirrored * sheen + hexRgb(0x0E0B0A) * (1.0 - sheen);
    };
}

}  // namespace nefelio::assets
