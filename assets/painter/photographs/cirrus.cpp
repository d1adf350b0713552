// Thick cirrus: patches of ice cloud high in a deep-blue sky, strung out in bands
// along the wind. Where ice is made, in the updraughts at the top of the layer, the
// cloud is dense, bright and smooth; the crystals that grow there fall out of it
// and are left behind by the faster wind above, so that each dense head trails
// fibrous streaks, curving into hooks, that thin out into a translucent veil.
// Between the patches the sky shows deep blue, paling towards the horizon.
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

// The base of this picture's noise seeds: each of its seeds is kSeed plus an offset
// of its own.
constexpr std::uint32_t kSeed = 300;

constexpr double kBase = 8.0;  // the layer's base and top, km
constexpr double kTop = 8.12;
constexpr double kMiddle = 0.5 * (kBase + kTop);
// How much of the trails' soft fading at their sides is drawn in to a crisp edge.
constexpr double kCrispFibres = 0.4;

// Where points of the layer appear in the photograph: the picture point of ground
// position (x, z) at the layer's middle height, and back.
struct LayerProjection {
    SkyView view;

    // The point of the layer seen at picture point (px, py), km.
    void groundAt(double px, double py, double& x, double& z) const {
        const Vec3 r = view.ray(px, py);
        const double t = kMiddle / std::max(r.y, 0.02);
        x = r.x * t;
        z = r.z * t;
    }

    // The picture point where the layer's point above ground (x, z) is seen.
    void pictureAt(double x, double z, double& px, double& py) const {
        const double c = std::cos(view.pitch);
        const double s = std::sin(view.pitch);
        const double ahead = std::max(kMiddle * s + z * c, 1e-3);
        const double u = x / ahead;
        const double v = (kMiddle * c - z * s) / ahead;
        const double k = view.size.w * 0.5 / view.tanHalfWidth;
        px = view.size.w * 0.5 + u * k;
        py = view.size.h * 0.5 - v * k;
    }
};

// The wind's direction over ground point (x, z): it blows from the lower left
// towards the upper right of the view, turning a little from place to place.
double windAngle(double x, double z) {
    return 0.64 + 0.9 * (fbm(x * 0.04, z * 0.04, kSeed + 10, 3) - 0.5);
}

// How much the layer holds over ground point (x, z), 0 to 1: it is broken into a
// few broad belts of cloud with wide gaps of clear sky between them.
double layerCover(double x, double z) {
    return smoothstep(0.32, 0.52, fbm(x * 0.06 + 1.4, z * 0.06 - 0.2, kSeed + 65, 2));
}

// The generating cells at the top of the layer over ground point (x, z): how dense
// their ice is (0 to 1), how much ice falls out there in trails of crystals, from
// the heads and from the thinner sheet of the bands around them, and how far
// along its path that ice trails before it has evaporated (a share of the
// longest trails there), in that order as the channels of a grid.
Rgb generatingCells(double x, double z) {
    const double a = windAngle(x, z);
    const double c = std::cos(a);
    const double s = std::sin(a);
    // The air's larger eddies bend the bands.
    const double wx = x + 3.0 * (fbm(x * 0.07, z * 0.07, kSeed + 31, 3) - 0.5);
    const double wz = z + 3.0 * (fbm(x * 0.07, z * 0.07, kSeed + 32, 3) - 0.5);
    const double along = wx * c + wz * s;
    const double across = -wx * s + wz * c;
    // Bands along the wind, and the heads in them: some large and compact, some
    // small, some drawn out.
    const double rows = fbm(along * 0.05, across * 0.16, kSeed + 33, 3);
    const double cells = fbm(along * 0.12, across * 0.45, kSeed + 34, 4);
    // Their outlines are ragged, drawn out along the wind.
    const double ragged = fbm(along * 0.6, across * 1.4, kSeed + 35, 3) - 0.5;
    const double core = smoothstep(0.62, 0.82, 0.55 * rows + 0.55 * cells + 0.12 * ragged);
    const double band = smoothstep(0.5, 0.62, rows + 0.1 * ragged);
    // The ice falls in trails of every width, from broad curtains to single hairs,
    // irregularly spaced, more thickly where the sheet of the band is fuller.
    const double curtains = fbm(wx * 1.2, wz * 1.2, kSeed + 39, 3);
    const double sx = wx + 0.4 * (fbm(wx * 1.5, wz * 1.5, kSeed + 40, 2) - 0.5);
    const double sz = wz + 0.4 * (fbm(wx * 1.5, wz * 1.5, kSeed + 41, 2) - 0.5);
    const double broad = 1.0 - std::abs(2.0 * fbm(sx * 2.2, sz * 2.2, kSeed + 42, 2) - 1.0);
    // Single hairs are drawn out already where they form, roughly along the way
    // their ice will fall.
    const double fc = std::cos(a - 0.54);
    const double fs = std::sin(a - 0.54);
    const double fine = 1.0 - std::abs(2.0 * fbm((sx * fc + sz * fs) * 2.5,
                                                 (sz * fc - sx * fs) * 6.0, kSeed + 37, 3) -
                                       1.0);
    // Fine hairs come in bundles, with gaps of clear air between them.
    const double bundles = smoothstep(0.4, 0.62, fbm(sx * 0.9, sz * 0.9, kSeed + 50, 3));
    const double strands =
        std::max(0.8 * std::pow(broad, 4.0), std::pow(fine, 3.0) * (0.3 + 0.7 * bundles));
    const double hairs = smoothstep(0.3, 0.7, curtains) * (0.6 + 0.4 * strands);
    // Inside, a head is lumpy but nearly even; at its margins it frays into tufts
    // and the first of its hairs.
    const double lumps = fbm(wx * 0.5, wz * 0.5, kSeed + 36, 3);
    const double margin = 1.0 - core;
    const double head =
        core * (0.85 + 0.3 * (lumps - 0.5)) * (1.0 - margin * (0.6 - 0.6 * strands));
    const double sheet = band * 0.42 * smoothstep(0.3, 0.7, fbm(wx * 0.3, wz * 0.3, kSeed + 38, 3));
    const double falling = std::max(head, sheet) * hairs;
    // Larger crystals fall farther before they evaporate: some strands end soon,
    // others trail far beyond their neighbours.
    const double reach = 0.25 + 0.75 * smoothstep(0.3, 0.7, fbm(sx * 3.0, sz * 3.0, kSeed + 48, 3));
    const double cover = layerCover(x, z);
    return {head * cover, falling * cover, reach};
}

// The falling ice is carried away from each head along a path that bends as it
// falls into air moving another way. Followed back from where it hangs over
// (x, z) towards its head, the path leaves at `angle` (radians, from the x axis
// towards z) and turns by `bend` radians per km.
struct FallPath {
    double angle;
    double bend;
    double fan;  // the part of `angle` owed to the small eddies, radians
};

FallPath fallPathOver(double x, double z) {
    // The heads ride the faster wind at the top of the layer and leave their ice
    // behind, so that back along a trail its head lies roughly downwind; the angle
    // differs from patch to patch, and with the small eddies neighbouring trails
    // fan out and braid.
    const double turn = 2.4 * (fbm(x * 0.05, z * 0.05, kSeed + 45, 2) - 0.5);
    const double fan = 0.3 * (fbm(x * 0.3, z * 0.3, kSeed + 43, 2) - 0.5) +
                       0.2 * (fbm(x * 1.1, z * 1.1, kSeed + 47, 2) - 0.5);
    // Falling into slower air the trails hook, more often downwards in the
    // picture (away from the viewer) than upwards.
    const double bend = 1.8 * (fbm(x * 0.04, z * 0.04, kSeed + 46, 2) - 0.5) - 0.15;
    return {windAngle(x, z) - 0.54 + turn + fan, bend, fan};
}

// How much ice the layer holds over each point (the first of its measures), with
// the trails from upwind heads, and how dense its head is there (the second). Like
// the generating cells, computed once over the picture at the points of the layer
// seen there, their measures kept as the channels of one grid.
std::shared_ptr<const SampledColour> iceMap(const LayerProjection& layer) {
    constexpr double kCells = 4.0;
    constexpr double kMargin = 24.0;
    const auto heads = std::make_shared<const SampledColour>(layer.view.size, kCells, kMargin,
                                                             [&](double px, double py) {
                                                                 double x = 0.0;
                                                                 double z = 0.0;
                                                                 layer.groundAt(px, py, x, z);
                                                                 return generatingCells(x, z);
                                                             });
    return std::make_shared<const SampledColour>(
        layer.view.size, kCells, kMargin, [&](double px, double py) {
            double x = 0.0;
            double z = 0.0;
            layer.groundAt(px, py, x, z);
            const double head = (*heads)(px, py).r;
            // Some heads trail long streaks, others short ones.
            const double reach = 1.5 + 6.0 * fbm(x * 0.08, z * 0.08, kSeed + 44, 2);
            const FallPath path = fallPathOver(x, z);
            constexpr int kTaps = 28;
            double trail = 0.0;
            double weights = 0.0;
            // The taps start at a different point along the path for each sample,
            // so that the fine hairs of the heads do not beat against their spacing.
            const double offset = pointJitter(px, py, kSeed + 9);
            for (int k = 1; k <= kTaps; ++k) {
                const double nearer = std::exp(-3.0 * k / kTaps);
                const double fall = reach * (k - offset) / kTaps;
                const double angle = path.angle + path.bend * fall;
                double qx = 0.0;
                double qy = 0.0;
                layer.pictureAt(x + fall * std::cos(angle), z + fall * std::sin(angle), qx, qy);
                // Heads far beyond the picture's edges are not known: their
                // trails fade out before they reach it.
                const double known =
                    smoothstep(-kMargin, 8.0 - kMargin, std::min(qx, layer.view.size.w - qx)) *
                    smoothstep(-kMargin, 8.0 - kMargin, std::min(qy, layer.view.size.h - qy));
                const double w = nearer * known;
                const double share = static_cast<double>(k) / kTaps;
                const Rgb there = (*heads)(qx, qy);
                const double reached = there.b;
                trail += w * there.g * smoothstep(reached, 0.25 * reached, share);
                weights += nearer;
            }
            // Within a trail the ice hangs in fibres along its path, of uneven
            // width and strength: crystals of one size fall together and part
            // from their neighbours.
            // They lie along the trails' broad course, not their small eddies,
            // which would twist them into whorls.
            const double course = path.angle - path.fan;
            const double along = x * std::cos(course) + z * std::sin(course);
            const double across = -x * std::sin(course) + z * std::cos(course);
            // Their width changes from patch to patch: here broad sheaves, there
            // fine hairs.
            const double fine = smoothstep(0.15, 0.45, fbm(x * 0.25, z * 0.25, kSeed + 54, 2));
            // Hairs wander a little from side to side, drawing together and apart, and
            // come in bundles with gaps of thinner ice between them.
            const double wander = 1.8 * (fbm(along * 0.12, across * 0.6, kSeed + 59, 2) - 0.5);
            // Sheaves are bands of uneven width, not evenly spaced ridges.
            const double broad =
                smoothstep(0.3, 0.75, fbm(along * 0.07, (across + wander) * 1.6, kSeed + 53, 3));
            // Hairs of two finenesses lie among each other, so that no spacing
            // repeats.
            const double hair =
                1.0 -
                std::abs(2.0 * fbm(along * 0.08, (across + wander) * 4.5, kSeed + 56, 3) - 1.0);
            const double strand =
                1.0 -
                std::abs(2.0 * fbm(along * 0.1, (across - wander) * 2.9, kSeed + 55, 3) - 1.0);
            const double narrow = std::max(hair, 0.85 * strand);
            const double bundled =
                0.35 + 0.9 * smoothstep(0.3, 0.65, fbm(along * 0.06, across * 1.1, kSeed + 52, 2));
            // Where the wind shears with height, crystals falling through it comb
            // out a second set of hairs at another slant across the first.
            const double slant = course + 0.45;
            const double along2 = x * std::cos(slant) + z * std::sin(slant);
            const double across2 = -x * std::sin(slant) + z * std::cos(slant);
            const double crossing =
                1.0 - std::abs(2.0 * fbm(along2 * 0.1, across2 * 3.5, kSeed + 57, 3) - 1.0);
            const double shear = fbm(x * 0.12, z * 0.12, kSeed + 58, 2);
            const double sheared = smoothstep(0.5, 0.7, shear);
            const double combed = broad + fine * (narrow - broad);
            const double fibres = std::max(combed, sheared * crossing);
            trail *= 0.35 + 1.4 * std::pow(fibres, 4.0) * bundled;
            // Some stretches of a belt hold far more ice than others: here white,
            // there a thin, pale-blue gauze.
            trail *= 0.35 + 0.85 * smoothstep(0.3, 0.7, fbm(x * 0.12, z * 0.12, kSeed + 66, 2));
            trail = 1.0 - std::exp(-7.0 * trail / weights);
            // Where the ice is thickest the fibres still show, as streaks of
            // brighter and duller white.
            trail *= 0.3 + 0.7 * fibres;
            // Ice crystals do not blur: a fibre's side is crisp, not a soft ramp.
            trail += kCrispFibres * (smoothstep(0.08, 0.6, trail) - trail);
            // Here and there a strand of larger crystals runs through a trail as one
            // bright, sharp filament.
            // Where the wind shears, some of them cross the others at a slant.
            const double filament =
                std::max(smoothstep(0.6, 0.85, strand) *
                             smoothstep(0.35, 0.55, fbm(along * 0.05, across * 0.5, kSeed + 67, 2)),
                         smoothstep(0.7, 0.9, crossing) * smoothstep(0.4, 0.6, shear)) *
                smoothstep(0.03, 0.2, trail);
            trail += 0.8 * filament * (1.0 - trail);
            // Between the heads hangs a thin veil of older ice, drawn out along the
            // wind into faint, combed bands through which the blue shows pale.
            const double veil =
                0.16 * smoothstep(0.55, 0.8, fbm(along * 0.14, across * 0.45, kSeed + 64, 3)) *
                (0.05 + 0.95 * fibres * fibres * fibres);
            trail += veil * layerCover(x, z) * (1.0 - trail);
            // Even a head is combed by the wind: its ice is streaked along the fibres.
            const double combedHead = head * (0.5 + 0.5 * fibres);
            const double ice = 1.0 - (1.0 - combedHead) * (1.0 - std::min(trail, 1.0));
            return Rgb{ice, combedHead, 0.0};
        });
}

const Vec3 kSun = normalised({-0.7, 0.45, 0.3});

Rgb skyAt(Vec3 ray) {
    const double elevation = elevationOf(ray);
    const Rgb zenith{0.002, 0.042, 0.15};
    const Rgb horizon{0.25, 0.4, 0.64};
    Rgb c = mix(zenith, horizon, std::exp(-std::max(elevation - 0.3, 0.0) / 0.25));
    // Haze whitens the lowest sky; a quarter turn from the sun the blue is deepest.
    c = mix(c, Rgb{0.6, 0.68, 0.82}, 0.5 * std::exp(-elevation / 0.12));
    const double across = 1.0 - std::abs(dot(ray, kSun));
    c = c * (1.0 - 0.45 * across * across);
    // Towards the sun, off the left edge, the blue pales and brightens.
    c = c + Rgb{0.07, 0.08, 0.09} * std::exp(-angleBetween(ray, kSun) / 0.45);
    const double u = ray.x / std::max(ray.z, 0.1);
    const double v = ray.y / std::max(ray.z, 0.1);
    // Low on the right, where the polarised light of the sky is strongest, the blue
    // darkens in broad patches with uneven, soft edges.
    const double patchy = fbm(u * 2.6, v * 2.0, kSeed + 63, 3) - 0.5;
    const double lowRight =
        smoothstep(0.05, 0.45, u + 0.5 * patchy) * smoothstep(1.05, 0.7, v + 0.4 * patchy);
    c = c * (1.0 - 0.25 * lowRight);
    // A scanned slide never shows the sky's blue quite evenly: broad, soft swells
    // of brightness and of hue, and the faint blotches of the dye clouds.
    const double swell = fbm(u * 1.1, v * 1.5, kSeed + 60, 3) - 0.5;
    const double hue = fbm(u * 1.6 + 3.1, v * 1.9, kSeed + 61, 3) - 0.5;
    const double blotches = fbm(u * 24.0, v * 24.0, kSeed + 62, 3) - 0.5;
    c = Rgb{c.r * (1.0 - 0.25 * hue), c.g * (1.0 + 0.1 * hue), c.b * (1.0 + 0.12 * hue)};
    c = c * (1.0 + 0.5 * swell + 0.12 * blotches);
    // The slide's dyes dull the blue a little.
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return mix(c, Rgb{grey, grey, grey}, 0.12);
}

}  // namespace

Scene cirrusScene(PhotoSize size) {
    const SkyView view{.size = size, .pitch = 0.68, .tanHalfWidth = std::tan(0.5)};
    const LayerProjection projection{view};
    const auto ice = iceMap(projection);
    const SkyLight light{.sun = kSun,
                         .sunlight = {2.4, 2.35, 2.25},
                         .ambientAbove = {0.16, 0.24, 0.45},
                         .ambientBelow = {0.12, 0.14, 0.2},
                         .forward = 0.6,
                         .backShare = 0.2};
    // The dense heads fill the layer's depth and hold more ice, enough to be
    // nearly opaque; the trails hang in a thinner, translucent sheet in its lower
    // part.
    const auto extinction = [ice, projection](const Vec3& p) {
        double px = 0.0;
        double py = 0.0;
        projection.pictureAt(p.x, p.z, px, py);
        const Rgb here = (*ice)(px, py);
        const double amount = here.r;
        if (amount <= 0.002) {
            return 0.0;
        }
        const double head = here.g;
        const double rise = (p.y - kBase) / (kTop - kBase);
        const double top = 0.45 + 0.55 * head;
        const double profile = smoothstep(0.0, 0.2, rise) * smoothstep(top, top - 0.3, rise);
        return profile * (6.0 * amount + 9.0 * head * head);
    };
    const CloudVolume layer{.extinction = extinction,
                            .low = {-100.0, kBase, 0.0},
                            .high = {100.0, kTop, 100.0},
                            .steps = 14,
                            .lightReach = 1.0,
                            .lightSteps = 3};
    // The haze in front of the far cloud takes the colour of the low sky ahead.
    const Rgb haze = skyAt({0.0, 0.1, 1.0});
    auto picture = photoGrid(
        size,
        [=](double x, double y) {
            const Vec3 ray = view.ray(x, y);
            const CloudLight seen = gatherCloud(layer, light, ray, pointJitter(x, y, kSeed + 8));
            return develop(overBackground(seen, skyAt(ray), haze, 45.0), 1.0);
        },
        2);
    return [picture](double x, double y) { return (*picture)(x, y); };
}

}  // namespace nefelio::assets
