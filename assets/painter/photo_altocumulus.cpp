// Altocumulus at sunset: a layer of small rounded cloudlets of varied size and
// spacing, some merged into patches, with irregular lanes of sky between them;
// they shrink and crowd together towards the horizon and fade into the haze
// before they reach it. The sun has just set behind the ridges, right of the
// middle: its light skims in under the layer, so each cloudlet glows warm along
// its side towards the sun and where it is thin, and lies in grey-mauve shade
// where it is thick. Below, a far ridge pale in the haze, the dark near ridge
// with woods on its crest, and valley mist glowing yellow along the bottom.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"
#include "assets/painter/sky_volume.h"

namespace nefelio::assets {
namespace {

using noise::fbm;
using noise::hash01;

constexpr double kBase = 3.4;         // the layer's middle height, km
constexpr double kDensity = 24.0;     // extinction inside a cloudlet, per km
constexpr double kSunAzimuth = 0.13;  // right of the middle, radians

// The layer over one ground point: how thick its cloud is there (km), how far
// its middle lies above or below the layer's mean height, and how dense its
// droplets are (1 in a well-grown cloudlet, less where it is thin and wispy).
struct Layer {
    double thickness = 0.0;
    double middle = 0.0;
    double density = 1.0;
};

// The wind shear lays the cloudlets out in short rolls at this angle to the line
// of sight, where the layer is rolling rather than cellular.
constexpr double kRollAngle = 0.62;

// One size of cloudlet: rounded masses scattered some `spacing` km apart (a and
// b run along and across the rolls), each of its own size, that shrink away
// where `cover` is low, so that patches thin out into lone cloudlets and lanes
// of clear sky. Where `rolling` is high they draw out along the rolls, and
// neighbours in a row run together. Where two overlap, they merge into one
// lumpy mass.
double cloudletMasses(double a, double b, double spacing, double cover, double rolling,
                      double lumpiness, std::uint32_t seed) {
    const double u0 = a / (spacing * 1.15);
    const double v0 = b / spacing;
    // The masses are pushed about, so that neither their outlines are ellipses
    // nor their places a lattice.
    const double u = u0 + 1.2 * (fbm(u0 * 0.3, v0 * 0.3, seed + 1, 3) - 0.5);
    const double v = v0 + 1.0 * (fbm(u0 * 0.3 + 7.1, v0 * 0.3 - 3.7, seed + 2, 3) - 0.5);
    // Their outlines swell into smaller lumps, which fade with distance as they
    // grow too fine to see.
    const double lumps = lumpiness * (fbm(u * 2.1, v * 2.1, seed + 3, 3) - 0.5);
    const int iu = static_cast<int>(std::floor(u));
    const int iv = static_cast<int>(std::floor(v));
    double sum = 0.0;
    for (int j = iv - 1; j <= iv + 1; ++j) {
        for (int i = iu - 2; i <= iu + 2; ++i) {
            const double cu = i + 0.5 + 0.9 * (hash01(i, j, seed) - 0.5);
            const double cv = j + 0.5 + 0.8 * (hash01(i, j, seed + 5) - 0.5);
            const double keep = hash01(i, j, seed + 6);
            const double grown = smoothstep(keep - 0.2, keep + 0.2, cover);
            // Many small cloudlets and a few large ones.
            const double size = hash01(i, j, seed + 7);
            const double radius = (0.3 + 0.5 * size * std::sqrt(size)) * grown;
            if (radius < 0.02) {
                continue;
            }
            // Each drawn out along the roll by its own amount, turned a little.
            const double stretch = 1.0 + rolling * (0.3 + 1.0 * hash01(i, j, seed + 9));
            const double turn = 0.35 * (hash01(i, j, seed + 10) - 0.5);
            const double du = u - cu;
            const double dv = v - cv;
            const double along = du * std::cos(turn) + dv * std::sin(turn);
            const double across = dv * std::cos(turn) - du * std::sin(turn);
            const double d = std::hypot(along / stretch, across) / radius + lumps;
            if (d >= 1.0) {
                continue;
            }
            // A dome, steep at its rim: soft but defined outlines.
            const double height = (0.55 + 0.45 * hash01(i, j, seed + 8)) * std::sqrt(grown);
            sum += height * std::pow(1.0 - d * d, 0.75);
        }
    }
    return sum;
}

// Cloudlets packed side by side, some `spacing` km apart: each fills its own
// cell of the layer and is parted from its neighbours by a narrow lane of sky,
// which widens where `cover` is low until only the cloudlet's core is left, a
// small lone puff; where `stretch` is above 1, drawn out along the rolls.
double packedCloudlets(double a, double b, double spacing, double stretch, double cover,
                       double lumpiness, std::uint32_t seed) {
    const double u0 = a / (spacing * stretch);
    const double v0 = b / spacing;
    const double u = u0 + 0.9 * (fbm(u0 * 0.35, v0 * 0.35, seed + 1, 3) - 0.5);
    const double v = v0 + 0.9 * (fbm(u0 * 0.35 + 5.3, v0 * 0.35 - 1.9, seed + 2, 3) - 0.5);
    const noise::Cells cells = noise::worley(u, v, seed, 0.85);
    const int which = static_cast<int>(cells.nearest & 0x7FFFFFFFu);
    const double keep = hash01(which, 3, seed);
    const double grown = smoothstep(keep - 0.25, keep + 0.25, cover);
    if (grown < 0.02) {
        return 0.0;
    }
    const double fromLane = cells.f2 - cells.f1 + lumpiness * (fbm(u * 2.3, v * 2.3, seed + 3, 3) - 0.5);
    const double gap = 0.05 + 0.55 * (1.0 - grown);
    const double height = (0.5 + 0.5 * hash01(which, 4, seed)) * std::sqrt(grown);
    return height * smoothstep(gap, gap + 0.32, fromLane);
}

// The whole layer: large, middling and small cloudlets, mixed in different
// shares from place to place, over patches of dense, merged cover and open sky;
// in places rolling, in places broken and ragged or thin enough for the light
// to shine through; far off, the layer ends in a ragged edge short of the
// horizon.
Layer layerAt(double x, double z) {
    const double edge = 25.0 + 12.0 * (fbm(x * 0.04, 0.7, 508, 3) - 0.5);
    const double ending = smoothstep(edge + 4.0, edge - 12.0, z);
    const double patches =
        fbm(x * 0.1, z * 0.13, 505, 4) + 0.25 * (fbm(x * 0.3, z * 0.4, 504, 2) - 0.5);
    const double cover = smoothstep(0.28, 0.62, patches) * ending;
    if (cover <= 0.0) {
        return {};
    }
    const double a = x * std::cos(kRollAngle) + z * std::sin(kRollAngle);
    const double b = z * std::cos(kRollAngle) - x * std::sin(kRollAngle);
    const double sizes = 1.3 * (fbm(x * 0.06, z * 0.09, 506, 3) - 0.5);
    const double rolling = smoothstep(0.52, 0.7, fbm(x * 0.07, z * 0.08, 511, 3));
    const double near = smoothstep(24.0, 8.0, z);
    const double large =
        cloudletMasses(a, b, 1.7, cover + 0.7 * sizes - 0.2, 0.6 * rolling, 0.3 * near, 502);
    const double middling = packedCloudlets(a, b, 0.95, 1.0 + 0.8 * rolling, cover - 0.05,
                                            0.25 * near, 507);
    const double small = packedCloudlets(a, b, 0.5, 1.0 + 0.5 * rolling, cover - 0.2 - 0.7 * sizes,
                                         0.2 * near, 513) *
                         (0.4 + 0.6 * near);
    const double heaped = 0.2 * large + std::max(0.2 * middling, 0.12 * small);
    Layer layer;
    // Within each mass the cloud is thicker and thinner in turn: shaded knots and
    // thin places the light shines through. Where the layer is breaking up, it
    // is eaten away into ragged, torn edges.
    const double knots = 1.0 + 0.8 * (0.3 + 0.7 * near) * (fbm(x * 2.6, z * 2.6, 519, 3) - 0.5);
    const double breaking = smoothstep(0.5, 0.68, fbm(x * 0.09 + 3.0, z * 0.1, 514, 3));
    const double torn = breaking * (0.02 + 0.05 * fbm(x * 4.5, z * 4.5, 515, 3)) * (0.4 + 0.6 * near);
    layer.thickness = std::max(0.0, 0.3 * (1.0 - std::exp(-heaped * knots / 0.3)) - torn);
    // The layer undulates a little, so that some cloudlets hang lower than others.
    layer.middle = 0.1 * (fbm(x * 0.35, z * 0.35, 509, 3) - 0.5);
    // Whole patches of thin, young cloudlets, and thin wisps where it breaks up.
    layer.density =
        (0.3 + 0.7 * smoothstep(0.3, 0.6, fbm(x * 0.11, z * 0.12, 516, 3))) * (1.0 - 0.5 * breaking);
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
// over the last few tens of metres to its surface.
double extinction(const LayerMap& map, const Vec3& p) {
    const Layer layer = map.at(p.x, p.z);
    if (layer.thickness < 0.002) {
        return 0.0;
    }
    const double fromMiddle = p.y - kBase - layer.middle;
    const double inside =
        std::min(fromMiddle + 0.4 * layer.thickness, 0.6 * layer.thickness - fromMiddle);
    return kDensity * layer.density * smoothstep(0.0, 0.05, inside);
}

// The light on the layer where it lies over ground point (x, z). The sun's rays
// reach the layer after skimming the earth beyond the horizon: far off towards
// the sun they have crossed the least air and are golden; overhead and off to
// the sides they have grazed lower through the haze and come in redder and
// weaker, so that those cloudlets glow orange and pink, their shade mauve-grey.
// Clouds far beyond the horizon cast long shadows along the rays, which leave
// whole groups of cloudlets in shade.
SkyLight lightOver(double x, double z) {
    const Vec3 sun = normalised({std::sin(kSunAzimuth), -0.02, std::cos(kSunAzimuth)});
    const double along = x * sun.x + z * sun.z;
    const double across = x * sun.z - z * sun.x;
    const double azimuth = std::abs(std::atan2(x, z) - kSunAzimuth);
    const double golden = clamp01(0.3 + 0.65 * smoothstep(7.0, 24.0, along) -
                                  0.5 * smoothstep(0.1, 0.5, azimuth) +
                                  0.5 * (fbm(x * 0.15, z * 0.12, 541, 2) - 0.5));
    const Rgb sunlight = mix(Rgb{0.78, 0.25, 0.085}, Rgb{0.95, 0.5, 0.12}, golden);
    const double shadow =
        smoothstep(0.5, 0.68, fbm(across * 0.45, along * 0.05, 540, 3)) * smoothstep(5.0, 12.0, along);
    return SkyLight{sun,
                    sunlight * (1.0 - 0.8 * shadow),
                    {0.035, 0.038, 0.056},
                    {0.058, 0.044, 0.06},
                    0.55,
                    0.15,
                    0.55};
}

// The evening sky: grey with a hint of blue high up, warming through a hazy
// yellow-grey to a yellow glow over the horizon, brightest where the sun has set.
Rgb skyAt(Vec3 ray) {
    const double elevation = elevationOf(ray);
    const double azimuth = std::atan2(ray.x, ray.z) - kSunAzimuth;
    const double towardsSun = std::exp(-azimuth * azimuth / 0.25);
    const Rgb high{0.05, 0.055, 0.08};
    const Rgb middle{0.15, 0.13, 0.11};
    const Rgb low{0.85, 0.6, 0.24};
    Rgb c = mix(high, middle, std::exp(-elevation / (0.3 + 0.1 * towardsSun)));
    c = mix(c, low, std::exp(-elevation / (0.09 + 0.05 * towardsSun)));
    return c + Rgb{1.0, 0.78, 0.35} * (0.7 * towardsSun * std::exp(-elevation / 0.045));
}

// How much of the 2x pixel around (x, y) two treelines cover together: a line of
// woods and the taller crowns that rise above it here and there.
double woodsCoverage(double x, double y, double groundY, const Treeline& woods, double tallGroundY,
                     const Treeline& tall) {
    if (y < std::min(groundY - woods.height * 3.5, tallGroundY - tall.height * 3.5)) {
        return 0.0;
    }
    double sum = 0.0;
    for (const double dx : {-0.125, 0.125}) {
        for (const double dy : {-0.125, 0.125}) {
            const double d = std::min(treelineDistance(x + dx, y + dy, groundY, woods),
                                      treelineDistance(x + dx, y + dy, tallGroundY, tall));
            sum += edgeCoverage(d, 0.25);
        }
    }
    return sum * 0.25;
}

// A bank of valley mist seen from a little above it, at (x, y): how much of
// what lies behind it hides, how far below its top the point lies, and the
// light and shade of its billows.
struct MistBank {
    double cover = 0.0;
    double depth = 0.0;
    double shading = 0.0;  // positive on the upper sides of billows, that face the glow
    double texture = 0.0;  // the swells of its surface, about 0
};

// The bank's top lies near `baseY`, heaped `height` pixels into rounded billows
// of many sizes with creases between them; below the top it thickens over
// `thickening` pixels, thinner in patches, and a few wisps drift over it.
MistBank mistBankAt(double x, double y, double baseY, double height, double thickening,
                    std::uint32_t seed) {
    const double swell = fbm(x * 0.03, 0.3, seed, 3) - 0.5;
    // Rounded on top, meeting in creases that are themselves rounded off at the
    // bottom, as the mist sags between two billows.
    const double humpNoise = fbm(x * 0.075, 1.7, seed + 1, 3) - 0.5;
    const double humps = std::sqrt(humpNoise * humpNoise + 0.004);
    const double smallNoise = fbm(x * 0.22, 2.9, seed + 2, 2) - 0.5;
    const double small = std::sqrt(smallNoise * smallNoise + 0.002);
    const double top = baseY - height * (2.2 * swell + 2.4 * humps + 0.8 * small);
    MistBank bank;
    bank.depth = y - top;
    if (bank.depth < -8.0) {
        return bank;
    }
    // Inside, flattened billows drawn out sideways by the distance, that drift
    // and merge; their upper sides catch the light.
    const double drift = fbm(x * 0.04, y * 0.15, seed + 3, 2) - 0.5;
    const auto billows = [&](double py) {
        return fbm(x * 0.09 + 3.0 * drift, py * 0.3 - x * 0.02, seed + 4, 4);
    };
    bank.texture = billows(y) - 0.5;
    bank.shading = std::clamp(2.0 * (billows(y - 0.6) - billows(y + 0.6)), -1.0, 1.0);
    const double thin = smoothstep(0.55, 0.75, fbm(x * 0.06, y * 0.25, seed + 5, 3));
    const double body = smoothstep(-0.8, 2.2, bank.depth) *
                        (0.78 + 0.22 * smoothstep(0.0, thickening, bank.depth)) *
                        (1.0 - 0.3 * thin * std::exp(-bank.depth / thickening));
    const double wisps = smoothstep(0.55, 0.75, fbm(x * 0.08 + 4.0 * drift, y * 0.5, seed + 6, 3)) *
                         std::exp(-std::max(0.0, -bank.depth) / 2.5) * 0.5;
    bank.cover = std::max(body, wisps);
    return bank;
}

// The colour of a bank of mist: glowing yellow where the sun has set behind it
// and where it lies thick, duller orange-grey off to the sides, in the creases
// and in the shade of its billows. `nearness` dims it a little, nearer the eye
// and farther from the glow.
Rgb mistColour(const MistBank& bank, double x, double y, double sunward, double nearness) {
    const double t = clamp01(0.4 + 0.45 * sunward + 0.25 * smoothstep(0.0, 8.0, bank.depth) +
                             0.22 * bank.shading + 0.5 * bank.texture - nearness +
                             0.1 * (fbm(x * 0.3, y * 0.6, 590, 2) - 0.5));
    return mix(hexRgb(0xCC9A5E), hexRgb(0xFFF2BC), t);
}

// Trees whose feet stand in mist at `groundY`, in groups where `groups` (about
// 0 to 1) is high; elsewhere they stand lower and sink out of sight. The mist
// between them and the eye lays `veil` of its own colour `mist` over them.
Rgb standingInMist(Rgb c, double x, double y, double groundY, const Treeline& line, double veil,
                   double groups, Rgb mist) {
    const double sunk = groundY + 12.0 * smoothstep(0.62, 0.42, groups);
    if (y > sunk + 1.5) {
        return c;
    }
    const double cover = treelineCoverage(x, y, sunk, line);
    if (cover <= 0.0) {
        return c;
    }
    return mix(c, mix(hexRgb(0x1A110B), mist, veil), cover);
}

}  // namespace

Scene altocumulusScene(PhotoSize size) {
    // The camera tilted up a little: the horizon lies at three quarters of the height.
    const SkyView view{size, 0.156, std::tan(0.45)};
    const auto map = std::make_shared<const LayerMap>();
    const CloudVolume cloud{.extinction = [map](const Vec3& p) { return extinction(*map, p); },
                            .low = {-40.0, kBase - 0.18, 5.0},
                            .high = {40.0, kBase + 0.24, 60.0},
                            .steps = 48,
                            .lightReach = 0.9,
                            .lightSteps = 5};
    auto picture = photoGrid(
        size,
        [=](double x, double y) {
            const Vec3 ray = view.ray(x, y);
            const double reach = kBase / std::max(ray.y, 0.01);
            const SkyLight light = lightOver(ray.x * reach, ray.z * reach);
            const CloudLight seen = gatherCloud(cloud, light, ray, pointJitter(x, y, 517));
            // The haze in front of a cloudlet glows with the sky's own light in
            // that direction, so that far cloudlets fade into the sky around them.
            const Rgb behind = skyAt(ray);
            return develop(overBackground(seen, behind, behind, 18.0), 1.0);
        },
        3);
    // The column where the sun has set: the haze and the mist glow brightest there.
    const double sunX = size.w * (0.5 + 0.5 * std::tan(kSunAzimuth) / std::tan(0.45));
    return [size, picture, sunX](double x, double y) {
        Rgb c = (*picture)(x, y);
        const Rgb glowAbove = (*picture)(x, size.h * 0.745);
        const Rgb dusk = hexRgb(0x2A1C14);
        // Far off, a low ridge barely darker than the haze.
        const double farthest = hillLine(x, size.h * 0.765, 1.6, 45.0, 531);
        c = mix(c, mix(dusk, glowAbove, 0.74 + 0.08 * smoothstep(farthest, farthest + 5.0, y)),
                edgeCoverage(farthest - y));
        // A nearer ridge with a rounded summit, half lost in the haze; mist pools
        // in the folds at its foot, so it is darkest along its crest.
        const double folds =
            fbm(x * 0.2, y * 0.5, 521, 4) - 0.5 + 0.5 * (fbm(x * 0.9, y * 1.4, 522, 3) - 0.5);
        const double far = hillLine(x, size.h * 0.785, 3.0, 30.0, 506) -
                           3.5 * bell(x, size.w * 0.25, 14.0) + 0.5 * (fbm(x * 0.7, 1.9, 532, 2) - 0.5);
        const Rgb farLand = mix(dusk, glowAbove,
                                0.48 + 0.3 * smoothstep(far + 1.0, far + 8.0, y) + 0.2 * folds);
        c = mix(c, farLand, edgeCoverage(far - y));
        if (y < size.h * 0.55) {
            return c;
        }
        // The near ridge, nearly black against the glow, wooded along its crest:
        // trees of many heights in groups and gaps, a few tall crowns standing
        // out, and here and there a clearing where the bare crest shows. Left of
        // the middle it sinks into a saddle, and right of it into a notch, where
        // the mist drowns it.
        const double nearTop = hillLine(x, size.h * 0.84, 4.0, 22.0, 507) -
                               4.5 * bell(x, size.w * 0.8, 16.0) + 5.0 * bell(x, size.w * 0.36, 10.0) +
                               3.5 * bell(x, size.w * 0.61, 5.0);
        const double clearing = smoothstep(0.6, 0.7, fbm(x * 0.05, 8.3, 534, 2));
        const double tallGroups = smoothstep(0.5, 0.64, fbm(x * 0.07, 2.7, 535, 3));
        const Treeline woods{1.8, 2.4, 0.8, 0.1, 515};
        const Treeline tall{2.6, 4.4, 0.7, 0.35, 536};
        const double slope = fbm(x * 0.12, y * 0.2, 508, 5);
        const Rgb ridge = mix(hexRgb(0x140D09) * (0.85 + 0.3 * slope), glowAbove,
                              0.06 + 0.2 * smoothstep(nearTop + 1.0, size.h * 0.92, y));
        const double ground = edgeCoverage(nearTop + 1.0 - y);
        const double trees = woodsCoverage(x, y, nearTop + 1.0 + 3.0 * clearing, woods,
                                           nearTop + 1.0 + 6.0 * (1.0 - tallGroups), tall);
        c = mix(c, ridge, std::max(ground, trees));
        const double sunward = bell(x, sunX, size.w * 0.3);
        // The valley below is full of mist, lit from behind by the glow where the
        // sun has set. Banks of it at three depths fill the foot of the ridge
        // and the valley nearer the eye; out of them rise the crowns of woods in
        // scattered groups, their feet lost in the mist, the farther ones paler
        // for the mist between them and the eye.
        const MistBank farBank = mistBankAt(x, y, size.h * 0.895, 4.2, 5.0, 560);
        c = mix(c, mistColour(farBank, x, y, sunward, 0.0), farBank.cover);
        const Treeline farCopse{1.3, 2.6, 0.6, 0.0, 571};
        c = standingInMist(c, x, y, size.h * 0.915, farCopse, 0.55, fbm(x * 0.06, 5.1, 572, 3),
                           mistColour(farBank, x, y, sunward, 0.0));
        const MistBank middleBank = mistBankAt(x, y, size.h * 0.925, 2.0, 4.0, 570);
        c = mix(c, mistColour(middleBank, x, y, sunward, 0.05), middleBank.cover);
        const Treeline nearCopse{2.0, 4.2, 0.8, 0.1, 581};
        const double nearGround = size.h * 0.975 + 3.0 * (fbm(x * 0.03, 6.4, 583, 2) - 0.5);
        c = standingInMist(c, x, y, nearGround, nearCopse, 0.12,
                           fbm(x * 0.035, 2.2, 582, 3) - 0.06,
                           mistColour(middleBank, x, y, sunward, 0.05));
        const MistBank nearBank = mistBankAt(x, y, size.h * 0.965, 2.0, 3.5, 580);
        return mix(c, mistColour(nearBank, x, y, sunward, 0.1), nearBank.cover);
    };
}

}  // namespace nefelio::assets
