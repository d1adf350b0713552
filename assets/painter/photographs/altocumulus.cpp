// Altocumulus at sunset: a field of cloudlets, each heaped of a few puffs with a
// ragged margin, some crisp and some soft, set in loose rolls that lie mostly
// across the line of sight, so that they stand in waves one behind another, crossed
// by rolls of smaller ones; where the cover is dense they run together into lumpy
// masses with holes, elsewhere they thin out to lone flakes and lanes of open sky.
// Overhead they are large, and by perspective they shrink and crowd together
// towards the horizon into thin streaks, short of which the layer ends; beyond it
// thin banks of far cloud, one long and broken, lie across the glow. The sun has
// just set behind the ridge, right of the middle: its light skims in under the
// layer, so that each cloudlet is lit gold, orange or pink on the slopes of its
// underside that face the sun, each as brightly as it floats into the light, and
// lies in grey-violet shade on the slopes that face the eye and where its
// neighbours shade it. The sky is blue-grey high up and hazy yellow-grey lower
// down, and glows yellow just above the land, brightest where the sun has set. The
// land is nearly black, as a camera exposed for the sky records it: a far range
// greyed by the haze, a dark ridge, wooded in places, a nearer wooded spur with
// mist in the valley between, and a tree near the camera.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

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

constexpr double kLayerHeight = 3.6;   // the cloudlets' height above the eye, km
constexpr double kSunAzimuth = 0.13;   // where the sun has set: right of the middle, radians
constexpr double kLayerEnd = 110.0;    // about how far off the layer ends, km
constexpr double kVisibility = 130.0;  // how far the evening haze lets the eye see, km
constexpr double kGrain = 0.46;        // how large the cloudlets and their frayed detail are
constexpr double kDome = 1.8;          // how much deeper than wide a cloudlet shows, seen low
constexpr double kSmooth = 0.08;  // how little a colour may change across a pixel to pass as smooth

// A point or a direction over the ground, in km: x to the right, z straight ahead.
struct GroundPoint {
    double x;
    double z;
};

// Cloud over one ground point: how much of it there is, 0 in open sky and about
// 1 in the thick core of a cloudlet, and how brightly the sun lights it there,
// as a share of the light that reaches the layer.
struct Cover {
    double amount = 0.0;
    double light = 1.0;
    // How thick the cloud is there, rising through each cloudlet to its core
    // where `amount` has long reached 1: the shape of its underside.
    double bulge = 0.0;
};

double mix1(double a, double b, double t) {
    return a + (b - a) * t;
}

// Cloudlets of one size: rounded masses some `along` km apart in rolls `across`
// km apart, each heaped of a few puffs, shrinking away where `cover` is low so
// that patches thin out into lone flakes and lanes of open sky. Each floats at
// its own height, so that some catch more of the sun than others. Returns how
// much cloud they heap up at (a, b), in the rolls' own frame, and how brightly
// they are lit there.
Cover cloudletHeap(double a, double b, double along, double across, double cover, double swell,
                   std::uint32_t seed) {
    // Below this not even the cloudlets most ready to grow are there.
    if (cover <= -0.12) {
        return {};
    }
    const double v = b / across;
    const int row = static_cast<int>(std::floor(v));
    double heap = 0.0;
    double light = 0.0;
    for (int j = row - 1; j <= row + 1; ++j) {
        // Each roll is shifted along itself by its own amount, so that the
        // cloudlets of neighbouring rolls do not line up in columns.
        const double u = a / along + 3.7 * hash01(j, 17, seed);
        const int column = static_cast<int>(std::floor(u));
        for (int i = column - 1; i <= column + 1; ++i) {
            const double keep = hash01(i, j, seed + 1);
            const double grown = smoothstep(keep - 0.12, keep + 0.12, cover);
            if (grown <= 0.0) {
                continue;
            }
            const double cu = i + 0.5 + 0.95 * (hash01(i, j, seed + 2) - 0.5);
            const double cv = j + 0.5 + 0.9 * (hash01(i, j, seed + 3) - 0.5);
            // Some cloudlets are broad and flat, others small and round, others
            // drawn out along their roll; where the cover is densest they swell
            // and run together.
            const double grownSize = swell * (0.3 + 1.35 * std::pow(hash01(i, j, seed + 4), 2.2)) *
                                     (0.5 + 0.5 * grown) *
                                     (1.0 + 0.9 * std::max(0.0, cover - 0.85));
            // None outgrows the neighbourhood searched for it: the largest level
            // off in size, each at its own, and join up with their neighbours
            // instead.
            const double most = 0.65 + 0.45 * hash01(i, j, seed + 14);
            const double size =
                grownSize < most ? grownSize : most + 0.3 * std::tanh((grownSize - most) / 0.3);
            // What still reaches past that neighbourhood thins away towards its
            // border rather than ending there in a straight cut.
            const double inside = smoothstep(0.0, 0.4, std::min(u - (i - 1), (i + 2) - u)) *
                                  smoothstep(0.0, 0.4, std::min(v - (j - 1), (j + 2) - v));
            const double stretch = 0.6 + 0.6 * hash01(i, j, seed + 10);
            const double ru = 0.56 * size;
            const double rv = 0.56 * size * (0.7 + 0.5 * hash01(i, j, seed + 5));
            // The smallest are thin as well as small, faint wisps rather than
            // bright flecks.
            const double depth = (0.2 + hash01(i, j, seed + 6)) * smoothstep(0.15, 0.55, size);
            // Large cloudlets differ widely in how much light they catch; small
            // ones, lying among the others, catch much what their neighbours do.
            const double own = mix1(0.55, 0.2 + 1.15 * std::pow(hash01(i, j, seed + 11), 1.4),
                                    smoothstep(0.3, 0.9, size));
            const int puffs = 2 + static_cast<int>(4.0 * hash01(i, j, seed + 12));
            // Each cloudlet leans its own way off its roll.
            const double lean = 1.2 * (hash01(i, j, seed + 13) - 0.5);
            for (int k = 0; k < puffs; ++k) {
                const double pu = cu + ru * 1.4 * stretch * (hash01(i * 8 + k, j, seed + 7) - 0.5);
                const double pv = cv + rv * 1.0 * (hash01(i * 8 + k, j, seed + 8) - 0.5);
                const double pr = 0.5 + 0.5 * hash01(i * 8 + k, j, seed + 9);
                const double du = (u - pu - lean * (v - pv)) / (ru * pr);
                const double dv = (v - pv) / (rv * pr);
                const double d2 = du * du + dv * dv;
                if (d2 < 1.0) {
                    const double share = inside * depth * pr * (1.0 - d2) * (1.0 - d2);
                    heap += share;
                    light += share * own;
                }
            }
        }
    }
    return {heap, heap > 0.0 ? light / heap : 1.0};
}

// How much cloud the layer holds over ground point (x, z), 0 in open sky and
// about 1 in the thick core of a cloudlet.
Cover layerAt(double x, double z) {
    // Far off the layer ends in a ragged edge.
    const double edge = kLayerEnd + 14.0 * (fbm(x * 0.03, 0.7, kSeed + 1, 3) - 0.5);
    const double ending = smoothstep(edge, edge - 14.0, z);
    if (ending <= 0.0) {
        return {};
    }
    // Patches of denser cover, broken by wide lanes of open sky.
    const double patches = fbm(x * 0.07, z * 0.08, kSeed + 2, 4);
    const double lanes = smoothstep(0.3, 0.46, fbm(x * 0.035, z * 0.035, kSeed + 3, 3));
    // Within a patch the cloudlets gather in groups of a few, with gaps
    // between the groups.
    const double groups = smoothstep(0.3, 0.6, fbm(x * 0.22, z * 0.22, kSeed + 11, 3));
    // Far off, where the cloudlets are too small to tell apart, the groups show
    // as streaks of denser and thinner cloud drawn out along the horizon.
    const double streaks = smoothstep(0.3, 0.6, fbm(x * 0.1, z * 0.35, kSeed + 14, 3));
    const double far = smoothstep(14.0, 30.0, z);
    // Overhead the eye sees straight up between the cloudlets, far off it sees
    // past their sides, and the gaps between them close up.
    const double sideways = 0.72 + 0.4 * smoothstep(7.0, 22.0, z);
    // Over the whole sky, the layer is broken: broad clear lanes across it,
    // here dense fields of cloudlets, there a sparse scatter. Seen from below
    // these spread over a like share of the view near and far.
    const double broken = smoothstep(0.36, 0.6, fbm(x / z * 3.2, std::log(z) * 3.0, kSeed + 17, 3));
    const double cover = 1.15 * (0.35 + 0.95 * smoothstep(0.3, 0.72, patches)) *
                         (0.2 + 0.85 * groups) * (1.0 - far * (0.5 - 0.7 * streaks)) * sideways *
                         (0.06 + 1.9 * std::pow(broken, 1.5)) * lanes * ending;
    // Farther still, a pixel holds many cloudlets: what shows is how densely
    // they crowd, in thin streaks along the horizon.
    const double crowded = smoothstep(20.0, 36.0, z);
    // The streaks are lumpy and broken along their length, each cloudlet in them
    // still a lump of its own.
    const double sheet =
        cover * (0.2 + 0.8 * smoothstep(0.35, 0.65, fbm(x * 0.15, z * 0.3, kSeed + 15, 3))) *
        (0.1 + 1.1 * fbm(x * 1.6, z * 0.8, kSeed + 18, 2));
    if (crowded >= 1.0) {
        return {sheet, 1.0, sheet};
    }
    // The wind shear across the layer has set its cloudlets in rolls, whose
    // direction turns slowly across the sky.
    // Mostly they lie across the line of sight, so that the cloudlets stand in
    // waves one behind another towards the horizon.
    const double turn = 0.12 + 0.9 * (fbm(x * 0.03, z * 0.03, kSeed + 4, 2) - 0.5);
    // The rolls themselves bend, and each cloudlet is pushed out of round.
    const double wx =
        x + 0.6 * (fbm(x * 0.25, z * 0.25, kSeed + 5, 2) - 0.5) +
        0.35 * kGrain * (fbm(x * 1.4 / kGrain, z * 1.4 / kGrain, kSeed + 12, 2) - 0.5);
    // Each cloudlet is a dome, as tall as it is wide: seen low from below, it is
    // foreshortened less than a flat patch would be, and looks round, not drawn
    // out into a streak. Its depth along the line of sight stands in for that.
    const double wz =
        (z + 0.6 * (fbm(x * 0.25 + 4.1, z * 0.25, kSeed + 6, 2) - 0.5) +
         0.35 * kGrain * (fbm(x * 1.4 / kGrain + 2.3, z * 1.4 / kGrain, kSeed + 13, 2) - 0.5)) /
        kDome;
    const double a = wx * std::cos(turn) + wz * std::sin(turn);
    const double b = -wx * std::sin(turn) + wz * std::cos(turn);
    // Large cloudlets, and smaller ones between them where the cover is dense.
    // Which size prevails changes from patch to patch.
    const double sizes = fbm(x * 0.05, z * 0.06, kSeed + 8, 3) - 0.5;
    // Over the sky the cloudlets of one field are all larger or all smaller
    // than those of the next.
    const double swell = 0.6 + 0.9 * fbm(x * 0.09 + 2.2, z * 0.07, kSeed + 49, 2);
    const Cover large =
        cloudletHeap(a, b, 1.7 * kGrain, 1.2 * kGrain, cover + 0.8 * sizes, swell, kSeed + 10);
    // The small ones lie in rolls of their own, across the large ones' rolls,
    // so that together they fall into no neat rows.
    const double crossing = turn + 0.9;
    const double a2 = wx * std::cos(crossing) + wz * std::sin(crossing);
    const double b2 = -wx * std::sin(crossing) + wz * std::cos(crossing);
    const Cover small = cloudletHeap(a2, b2, 0.8 * kGrain, 0.65 * kGrain,
                                     cover - 0.15 - 0.8 * sizes, swell, kSeed + 20);
    // The margin of every cloudlet frays into smaller lumps and wisps.
    const double ragged = fbm(x * 2.4 / kGrain, z * 2.4 / (kGrain * kDome), kSeed + 7, 3) - 0.5;
    // Inside, each cloudlet is thicker and thinner in turn: knots and thin places.
    const double knots = 0.5 + fbm(x * 4.0 / kGrain, z * 4.0 / (kGrain * kDome), kSeed + 9, 2);
    // Where the cover is densest, broad masses fill the gaps and join their
    // neighbours into lumpy sheets with holes.
    const Cover masses = cloudletHeap(a + 1.1, b - 0.4, 3.6, 2.6, cover - 0.35, swell, kSeed + 30);
    const double massed = large.amount + 0.8 * small.amount + 0.4 * masses.amount;
    const double heap = std::max(0.0, massed * knots + 1.4 * ragged * smoothstep(0.0, 0.3, massed));
    const double light = massed > 0.0
                             ? (large.amount * large.light + 0.8 * small.amount * small.light +
                                0.4 * masses.amount * masses.light) /
                                   massed
                             : 1.0;
    // Droplets fill a cloudlet up to its margin, crisp in some patches and, where
    // the cloudlets are thinner or dissolving, soft in others.
    const double soft = fbm(x * 0.3 + 5.3, z * 0.3, kSeed + 16, 2);
    const double amount = smoothstep(0.03, 0.13 + 0.25 * soft * soft, heap) *
                          (0.55 + 0.45 * smoothstep(0.3, 1.2, heap));
    const double bulge = amount * std::min(heap, 1.6) / 1.6;
    return {mix1(amount, sheet, crowded), mix1(light, 1.0, crowded), mix1(bulge, sheet, crowded)};
}

// The direction on the ground towards where the sun has set.
constexpr GroundPoint kTowardsSun{0.1296341426196948, 0.9915618937147881};  // sin, cos of 0.13

// The sun's light under the layer at (x, z): dimmed by the cloud it has crossed
// on its way there, skimming in almost level from beyond.
double sunReaching(double x, double z) {
    double depth = 0.0;
    double from = 0.0;
    for (const double s : {0.06, 0.15, 0.3, 0.55}) {
        depth += layerAt(x + kTowardsSun.x * s, z + kTowardsSun.z * s).amount * (s - from);
        from = s;
    }
    return std::exp(-4.0 * depth);
}

// The evening sky in a direction: blue-grey high up, a hazy yellow-grey lower
// down, a yellow glow over the horizon brightest where the sun has set.
Rgb skyAt(double elevation, double azimuth) {
    const double fromSun = azimuth - kSunAzimuth;
    const double towardsSun = std::exp(-fromSun * fromSun / 0.2);
    const Rgb high{0.05, 0.062, 0.1};
    const Rgb middle{0.15, 0.125, 0.115};
    const Rgb low{0.75, 0.5, 0.17};
    // High up a thin veil of ice cloud, lit faintly, makes the sky blotchy
    // rather than a clean gradient.
    const double veil = fbm(azimuth * 3.0 + 1.3, elevation * 6.0, kSeed + 46, 4);
    Rgb c =
        mix(high, middle, std::exp(-elevation / (0.22 + 0.08 * towardsSun + 0.14 * (veil - 0.5))));
    c = c * (0.7 + 0.65 * veil);
    // The haze over the horizon is not even: it glows more brightly here and
    // there, in swathes drawn out along it.
    const double swathes = 1.0 + 1.1 * (fbm(azimuth * 4.0, elevation * 45.0, kSeed + 42, 3) - 0.5);
    c = mix(c, low * (swathes * (0.55 + 0.45 * towardsSun)),
            std::exp(-elevation / (0.045 + 0.03 * towardsSun)));
    // Lower down, faint streaks of haze and thin cloud catch the glow and break
    // the fade from yellow to grey into uneven bands.
    const double hazeStreaks = fbm(azimuth * 1.6 + 3.1, elevation * 28.0, kSeed + 48, 3);
    c = c * (1.0 + 0.8 * (hazeStreaks - 0.5) * smoothstep(0.02, 0.08, elevation) *
                       smoothstep(0.45, 0.15, elevation));
    // Veils of haze and thin high cloud drift across the middle of the sky, some
    // catching the warm light and some lying dim, so that it does not fade
    // evenly from the glow to the grey above.
    const double middleSky = smoothstep(0.03, 0.1, elevation) * smoothstep(0.55, 0.2, elevation);
    const double warmVeil =
        smoothstep(0.45, 0.75, fbm(azimuth * 2.2 + 0.7, elevation * 9.0, kSeed + 50, 4));
    const double dimVeil = fbm(azimuth * 1.3 + 5.1, elevation * 4.0, kSeed + 51, 3);
    c = c * (1.0 + 0.7 * (dimVeil - 0.5) * middleSky) +
        Rgb{0.2, 0.1, 0.04} * (warmVeil * middleSky);
    // Where the sun has set, the glow is brighter than the film can hold.
    c = c + Rgb{0.9, 0.45, 0.07} * (1.1 * swathes * towardsSun * std::exp(-elevation / 0.06));
    // Right over where it went down, the glow gathers into a hot, golden patch.
    c = c +
        Rgb{1.8, 0.85, 0.16} * (std::exp(-fromSun * fromSun / 0.01) * std::exp(-elevation / 0.03));
    // Over where the sun has set the sky is brighter well up from the horizon.
    const double sunSide = std::exp(-fromSun * fromSun / 0.4) * std::exp(-elevation / 0.12);
    c = c + Rgb{0.1, 0.07, 0.035} * sunSide;
    // Far beyond the layer, low over the horizon, thin banks of cloud lie across
    // the glow, dark grey-mauve with the light behind them.
    const double banks =
        smoothstep(0.5, 0.66, fbm(azimuth * 2.2, elevation * 90.0, kSeed + 43, 3)) *
        smoothstep(0.075, 0.04, elevation) * smoothstep(0.0, 0.01, elevation);
    c = mix(c, Rgb{0.2, 0.11, 0.09} + c * 0.25, 0.6 * banks);
    // Among them one long, thin bank of far cloud lies across the glow,
    // broken into pieces, dark against it but for its underside, which the sun
    // still reaches.
    const double bankLine = 0.05 + 0.016 * (fbm(azimuth * 2.5, 1.7, kSeed + 55, 2) - 0.5);
    const double bankHalf = 0.016 * smoothstep(0.3, 0.55, fbm(azimuth * 4.5, 2.9, kSeed + 56, 3));
    const double fromBank = elevation - bankLine;
    const double inBank =
        bankHalf > 0.0 ? smoothstep(bankHalf, 0.3 * bankHalf, std::abs(fromBank)) : 0.0;
    const double underside = smoothstep(-0.6 * bankHalf, -bankHalf, fromBank);
    return mix(c, Rgb{0.12, 0.07, 0.06} + c * 0.15 + Rgb{0.6, 0.33, 0.08} * underside,
               0.9 * inBank);
}

// The colour of the sun's light on the layer seen in a direction: golden low
// over where it set, orange higher up and pink far from it and overhead.
Rgb sunColourAt(double elevation, double azimuth) {
    const double fromSun = std::abs(azimuth - kSunAzimuth);
    const Rgb golden{1.5, 1.0, 0.28};
    const Rgb orange{1.45, 0.7, 0.16};
    const Rgb pink{1.3, 0.56, 0.26};
    const double high = smoothstep(0.08, 0.4, elevation);
    const double away = smoothstep(0.1, 0.5, fromSun);
    Rgb c = mix(golden, orange, std::max(high, 0.6 * away));
    // Away from where the sun set its light is dimmer as well as pinker.
    return mix(c, pink, 0.3 * high * away) * (1.2 - 0.5 * away);
}

// The mean colour over the 2x pixel around (x, y), of three by three points spread
// over it; where its corners and its middle agree, the colour runs smoothly
// across it and they alone give the mean.
template <typename Field>
Rgb overPixel(const Field& field, double x, double y) {
    constexpr double d = 1.0 / 6.0;
    const Rgb middle = field(x, y);
    const std::array<Rgb, 4> corners{field(x - d, y - d), field(x + d, y - d), field(x - d, y + d),
                                     field(x + d, y + d)};
    double spread = 0.0;
    Rgb sum;
    for (const Rgb& c : corners) {
        spread = std::max(
            {spread, std::abs(c.r - middle.r), std::abs(c.g - middle.g), std::abs(c.b - middle.b)});
        sum = sum + c;
    }
    if (spread < kSmooth) {
        // Between two corners, a side's colour is their mean.
        return (sum * 2.0 + middle) * (1.0 / 9.0);
    }
    sum = sum + middle + field(x - d, y) + field(x + d, y) + field(x, y - d) + field(x, y + d);
    return sum * (1.0 / 9.0);
}

}  // namespace

Scene altocumulusScene(PhotoSize size) {
    // The camera tilted up a little: the horizon lies low in the picture, so that
    // the sky fills most of it.
    const SkyView view{.size = size, .pitch = 0.2, .tanHalfWidth = std::tan(0.47)};
    const auto seen = [view](double x, double y) {
        const Vec3 ray = view.ray(x, y);
        const double elevation = std::asin(std::clamp(ray.y, -1.0, 1.0));
        const double azimuth = std::atan2(ray.x, ray.z);
        const Rgb behind = skyAt(std::max(elevation, 0.0), azimuth);
        if (ray.y <= 0.01) {
            return develop(behind, 1.0);
        }
        // The layer is not level: it sags and rises over tens of km, so
        // that the cloudlets do not shrink towards the horizon in even bands.
        const double undulation =
            1.0 + 0.35 * (fbm(azimuth * 3.0, std::log(ray.y) * 1.6, kSeed + 44, 2) - 0.5);
        const double reach = kLayerHeight * undulation / ray.y;
        const double x0 = ray.x * reach;
        const double z0 = ray.z * reach;
        const Cover here = layerAt(x0, z0);
        const double cloud = here.amount;
        if (cloud <= 0.001) {
            return develop(behind, 1.0);
        }
        // The cloudlets' undersides bulge down where they are thick: the sun,
        // skimming in from beyond, lights the slopes that face it and leaves
        // those that face the eye in grey-violet shade, and what lies between
        // it and a point dims its light. The slope is taken across about a
        // pixel's width of the layer, no finer: a lens does not resolve it.
        const double step = std::clamp(reach * reach * 0.0012, 0.12, 0.5);
        const Cover ahead = layerAt(x0 + kTowardsSun.x * step, z0 + kTowardsSun.z * step);
        const double slope = (ahead.amount - cloud + 0.6 * (ahead.bulge - here.bulge)) / step;
        // Far off a cloudlet is too small for its slopes to show apart: it is
        // lit as a whole.
        const double far = smoothstep(6.0, 22.0, reach);
        const double facing = mix1(std::clamp(0.72 - 0.12 * slope, 0.38, 1.25), 0.8, far);
        const double reached = sunReaching(x0, z0);
        // Longer shadows, cast by cloudlets that hang lower towards the sun,
        // fall across the layer in lanes that point back to where it set.
        const double across = x0 - z0 * std::tan(kSunAzimuth);
        const double shadows = smoothstep(0.4, 0.65, fbm(across * 0.3, z0 * 0.05, kSeed + 40, 3));
        // Low over the horizon the eye sees the cloudlets edge-on, dark
        // against the glow but for their lit margins.
        const double edgeOn = smoothstep(0.2, 0.05, elevation);
        // Whole fields of cloudlets catch the light unevenly: some glow, some
        // lie already in the shade of cloud far off towards the sun.
        const double fields = fbm(x0 * 0.12 + 7.7, z0 * 0.1, kSeed + 45, 3);
        // Near cloudlets show the lumps of their undersides: each bulge catches
        // the light a little more or less than the next.
        const double lumps =
            1.0 + 0.9 * (1.0 - far) *
                      (fbm(x0 * 3.5 / kGrain, z0 * 3.5 / (kGrain * kDome), kSeed + 57, 2) - 0.5);
        const double sun = facing * here.light * (0.45 + 0.55 * reached) * (1.0 - 0.6 * shadows) *
                           (1.0 - 0.75 * edgeOn) * (0.4 + 1.1 * smoothstep(0.3, 0.7, fields)) *
                           lumps;
        // Thin margins let the light through towards the eye and glow.
        const double glow = 0.55 + 0.8 * (1.0 - cloud);
        // Their shaded undersides take the cool light of the sky overhead;
        // far off, the warm haze between lends them its own colour.
        const Rgb shade = mix(Rgb{0.055, 0.048, 0.062}, Rgb{0.1, 0.07, 0.055}, far);
        // Where less of the sun reaches, what does has come a longer way
        // through the cloud, and is redder: gold on the lit margins, pink and
        // mauve further in.
        const Rgb sunColour =
            mix(sunColourAt(elevation, azimuth), Rgb{1.3, 0.52, 0.14}, 0.45 * (1.0 - sun));
        // The brightest margins do not burn out to white specks: the film
        // takes them in more gently than the mid-tones.
        const double light = sun * glow;
        Rgb lit = shade + sunColour * (1.25 * light / (1.0 + 0.6 * light));
        // Far cloudlets fade into the haze's own glow.
        lit = mix(behind, lit, std::exp(-reach / kVisibility));
        return develop(mix(behind, lit, cloud), 1.0);
    };
    const auto painted =
        photoGrid(size, [&seen](double x, double y) { return overPixel(seen, x, y); });
    // A lone fleck of cloud a few pixels across does not stand out brighter than
    // everything around it: the lens spreads its light over its neighbours.
    // Whatever is short along the horizon is levelled to its surroundings, so
    // that lit margins, which run along it, keep their light.
    const auto alongRow = [](const SampledColour& grid, double x, double y, auto pick) {
        Rgb r = grid(x, y);
        for (const double dx : {-1.0, -0.5, 0.5, 1.0}) {
            const Rgb n = grid(x + dx, y);
            r = {pick(r.r, n.r), pick(r.g, n.g), pick(r.b, n.b)};
        }
        return r;
    };
    const auto least = [](double a, double b) { return std::min(a, b); };
    const auto most = [](double a, double b) { return std::max(a, b); };
    const auto eroded =
        photoGrid(size, [&](double x, double y) { return alongRow(*painted, x, y, least); });
    const auto sky = photoGrid(size, [&](double x, double y) {
        const Rgb c = (*painted)(x, y);
        const Rgb around = alongRow(*eroded, x, y, most);
        constexpr double kFleck = 0.06;
        return Rgb{std::min(c.r, around.r + kFleck), std::min(c.g, around.g + kFleck),
                   std::min(c.b, around.b + kFleck)};
    });
    const double horizon = view.rowAt(0.0);
    // The land, nearly black against the glow as a camera exposed for the sky
    // records it, in layers that the haze between them tells apart: far off a
    // low range, greyed by the haze; then a dark ridge, higher on the left,
    // with a saddle where the sun has set, only just lighter than black; and in
    // front, a single tree near the camera, black.
    return [size, sky, horizon](double x, double y) {
        Rgb c = (*sky)(x, y);
        if (y < horizon - 14.0) {
            return c;
        }
        // The far range's skyline is wooded too: too far off for single crowns,
        // it is finely uneven.
        const double range = hillLine(x, horizon - 0.8, 2.0, 16.0, kSeed + 31) -
                             1.3 * bell(x, size.w * 0.8, 9.0) -
                             0.9 * (fbm(x * 0.9, 3.1, kSeed + 33, 3) - 0.5);
        c = mix(c, mix(hexRgb(0x2A1C1A), c, 0.25), edgeCoverage(range - y));
        // The ridge: a real landform, a rounded summit on the left falling
        // through a broad saddle, where the sun has set, to a lower hump on the
        // right; its slopes are uneven with spurs and hollows.
        const double ridge =
            hillLine(x, horizon + 7.0, 2.2, 30.0, kSeed + 32) -
            11.0 * bell(x, size.w * 0.18, 24.0) - 4.0 * bell(x, size.w * 0.36, 9.0) -
            6.5 * bell(x, size.w * 0.86, 17.0) - 0.8 * (fbm(x * 0.35, 5.7, kSeed + 37, 2) - 0.5);
        // Its crest is wooded only in places, with broad rounded crowns and here
        // and there a pointed one; elsewhere it is bare or low scrub.
        const double wooded = smoothstep(0.35, 0.5, fbm(x * 0.05, 8.3, kSeed + 34, 2));
        const Treeline woods{
            .crown = 2.6, .height = 3.2, .relief = 1.0, .spires = 0.35, .seed = kSeed + 15};
        const double trees = treelineCoverage(x, y, ridge + 0.6 + 2.6 * (1.0 - wooded), woods);
        // Nearer, a wooded spur runs in from the left below the ridge, darker
        // for the less haze between; its crowns stand against the ridge's slope.
        const double spur = hillLine(x, ridge + 10.0, 2.5, 30.0, kSeed + 53) +
                            4.0 * smoothstep(size.w * 0.3, size.w * 0.75, x);
        // The ridge is nearly black, a shade lighter up the slope where the haze
        // between the eye and the ridge catches the glow. Its slopes are patched
        // with woods, darker and knobbly with crowns, and open ground, smoother
        // and a little lighter. Mist in the valley between it and the spur greys
        // its foot.
        const double crowns = fbm(x * 0.8, y * 1.0, kSeed + 8, 3);
        const double woodland = smoothstep(0.4, 0.6, fbm(x * 0.12, y * 0.3, kSeed + 52, 3));
        const double up = smoothstep(ridge + 12.0, ridge, y);
        const double valley = smoothstep(spur - 7.0, spur + 0.5, y);
        const Rgb ridgeColour = hexRgb(0x2E2320) * (1.0 - 0.35 * woodland) *
                                (0.85 + woodland * 0.5 * (crowns - 0.3)) *
                                (0.45 + 0.6 * up + 0.5 * valley);
        c = mix(c, ridgeColour, std::max(edgeCoverage(ridge + 0.6 - y), trees));
        const Treeline spurWoods{
            .crown = 2.8, .height = 1.8, .relief = 0.8, .spires = 0.15, .seed = kSeed + 54};
        const double nearer = treelineCoverage(x, y, spur, spurWoods);
        const Rgb spurColour = hexRgb(0x0A0807) * (0.8 + 0.5 * crowns);
        c = mix(c, spurColour, nearer);
        // Trees near the camera along the foot of the picture, one of them
        // standing up into the sky on the right.
        const double treeGround = size.h + 3.0 - 15.0 * bell(x, size.w * 0.92, 5.0);
        const Treeline nearTree{
            .crown = 4.0, .height = 4.0, .relief = 0.8, .spires = 0.0, .seed = kSeed + 47};
        const double tree = treelineCoverage(x, y, treeGround, nearTree);
        return mix(c, hexRgb(0x080605), tree);
    };
}

}  // namespace nefelio::assets
