// Cumulus: one heaped cloud standing on its flat, grey base a little above the
// bottom edge, a thin band of hazy sky and a faint far horizon beneath it, in a
// sky that is deep blue overhead and paler towards the horizon.
//
// The heap is built as a real one grows: a few large rounded heaps, smaller
// knobs swelling out of their upper sides and still smaller ones on those, so
// that the upper surface is a cauliflower at several scales while the lower body
// stays broad and smooth. Each lobe is a sphere; their union is the surface,
// lit by the sun high on the upper left, with the shadows that lobes cast on one
// another, the cool light of the sky in the shade and the base in the heap's own
// shadow.
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"

namespace nefelio::assets {
namespace {

using noise::fbm;
using noise::hash01;

// A rounded lobe of the heap, in pixels; `z` is how far its centre stands in
// front of (positive) or behind the heap's middle.
struct Lobe {
    double x;
    double y;
    double r;
    double z;
};

// The large heaps: a tall tower left of the middle between lower, broader
// shoulders; fractions of the width and height for the centre, pixels for the
// radius.
struct Heap {
    double u;
    double v;
    double r;
    double z;
};
constexpr std::array<Heap, 18> kHeaps{{
    {0.43, 0.30, 11.0, 2.0},  {0.37, 0.44, 13.0, 0.0},  {0.50, 0.47, 12.0, -2.0},
    {0.42, 0.64, 17.0, 3.0},  {0.24, 0.64, 13.0, 0.0},  {0.12, 0.76, 11.0, -1.0},
    {0.64, 0.58, 11.0, -1.0}, {0.75, 0.70, 12.0, 1.0},  {0.87, 0.79, 8.0, -2.0},
    // The broad lower body, cut off flat by the base.
    {0.05, 0.92, 10.0, -1.0}, {0.17, 0.92, 13.0, 1.0},  {0.31, 0.90, 14.0, 2.0},
    {0.47, 0.90, 15.0, 2.0},  {0.61, 0.90, 14.0, 1.0},  {0.74, 0.92, 12.0, 0.0},
    {0.84, 0.95, 9.0, -2.0},  {0.91, 0.98, 6.0, -3.0},  {0.57, 0.64, 10.0, -3.0},
}};

// Where the base lies: a few pixels above the bottom edge, nearly but not quite
// level.
double baseLine(double x, PhotoSize size) {
    return size.h - 7.0 + 0.012 * (x - size.w * 0.5) + 0.7 * (fbm(x * 0.06, 2.7, 631, 2) - 0.5);
}

// The surface of a lobe seen at (x, y): its height towards the viewer.
double lobeHeight(const Lobe& l, double x, double y) {
    const double d2 = (x - l.x) * (x - l.x) + (y - l.y) * (y - l.y);
    return d2 >= l.r * l.r ? -1e9 : l.z + std::sqrt(l.r * l.r - d2);
}

// Knobs swell out of the upper side of `parent`: each a smaller lobe centred
// near its outline, facing up or to a side, never down; each of them may carry
// knobs of its own, `depth` levels down.
void addKnobs(const Lobe& parent, int depth, std::uint32_t seed, std::vector<Lobe>& lobes) {
    const int count = 4 + static_cast<int>(hash01(static_cast<int>(seed), 0, 640) * 4.0);
    for (int k = 0; k < count; ++k) {
        const auto key = static_cast<int>(seed * 7u + static_cast<std::uint32_t>(k));
        // Angles from straight up, spread over the upper side.
        const double angle = (hash01(key, 1, 641) - 0.5) * 3.0;
        const double r = parent.r * (0.3 + 0.22 * hash01(key, 2, 642));
        const double reach = parent.r - r * (0.45 + 0.45 * hash01(key, 3, 643));
        Lobe knob{parent.x + std::sin(angle) * reach, parent.y - std::cos(angle) * reach, r, 0.0};
        const double under = lobeHeight(parent, knob.x, knob.y);
        knob.z = (under > -1e8 ? under : parent.z) - r * 0.55;
        lobes.push_back(knob);
        if (depth > 1 && r > 2.2) {
            addKnobs(knob, depth - 1, seed * 31u + static_cast<std::uint32_t>(k) + 5u, lobes);
        }
    }
}

std::vector<Lobe> buildLobes(PhotoSize size) {
    std::vector<Lobe> lobes;
    std::uint32_t seed = 1;
    for (const Heap& h : kHeaps) {
        const Lobe heap{h.u * size.w, h.v * size.h, h.r, h.z};
        lobes.push_back(heap);
        // The lower heaps, half in the shade and smoothed by the rising air
        // beneath, carry fewer and broader knobs.
        if (h.v < 0.85) {
            addKnobs(heap, h.v < 0.7 ? 2 : 1, seed, lobes);
        }
        ++seed;
    }
    return lobes;
}

// The heap's surface height at (x, y), and how far inside its outline the point
// lies (negative outside), in pixels. The base cuts every lobe off flat.
struct Surface {
    double height;
    double inside;
};
Surface surfaceAt(const std::vector<Lobe>& lobes, double px, double py, PhotoSize size) {
    // No lobe is a true sphere: a slow warp makes each bulge and lean its own way.
    const double x = px + 1.6 * (fbm(px * 0.09, py * 0.09, 636, 2) - 0.5);
    const double y = py + 1.6 * (fbm(px * 0.09 + 5.1, py * 0.09, 637, 2) - 0.5);
    // Where lobes meet, the surface runs from one into the other through a
    // rounded crease rather than a sharp fold: a soft maximum of their heights.
    constexpr double kCrease = 0.7;
    double top = -1e9;
    double inside = -1e9;
    for (const Lobe& l : lobes) {
        // A lobe farther off along either axis than the nearest yet is skipped.
        if (l.r - std::max(std::abs(x - l.x), std::abs(y - l.y)) <= inside) {
            continue;
        }
        const double d = std::hypot(x - l.x, y - l.y);
        inside = std::max(inside, l.r - d);
        if (d < l.r) {
            top = std::max(top, l.z + std::sqrt(l.r * l.r - d * d));
        }
    }
    double sum = 0.0;
    for (const Lobe& l : lobes) {
        if (std::abs(x - l.x) >= l.r || std::abs(y - l.y) >= l.r) {
            continue;
        }
        const double d = std::hypot(x - l.x, y - l.y);
        if (d < l.r) {
            sum += std::exp((l.z + std::sqrt(l.r * l.r - d * d) - top) / kCrease);
        }
    }
    double height = sum > 0.0 ? top + kCrease * std::log(sum) : -1e9;
    // Fine, soft swellings on the surface, finer than the smallest knobs.
    height += 0.35 * (fbm(x * 0.3, y * 0.3, 632, 2) - 0.5);
    inside = std::min(inside, baseLine(px, size) - py);
    return {std::max(height, 0.0), inside};
}

Rgb sky(double x, double y, PhotoSize size) {
    const double v = y / size.h;
    // Deep overhead, paler towards the horizon, palest in the haze just above it;
    // a little brighter towards the sun on the upper left.
    Rgb c = mix(hexRgb(0x0E2F8C), hexRgb(0x3872C8), std::pow(v, 1.2));
    c = mix(c, hexRgb(0xA9C3E4), smoothstep(0.55, 1.0, v) * 0.8);
    c = mix(c, hexRgb(0x2F68C2), 0.3 * bell(x / size.w, 0.0, 0.45) * bell(v, 0.0, 0.6));
    return c * (1.0 + 0.03 * (fbm(x * 0.02, y * 0.03, 603, 2) - 0.5));
}

// The far horizon under the haze: low, blue-grey land a pixel or two high.
double horizonCover(double x, double y, PhotoSize size) {
    const double line = size.h - 1.6 + 0.9 * (fbm(x * 0.08, 0.5, 634, 3) - 0.5);
    return edgeCoverage(line - y, 0.5);
}

// The sun, high on the upper left and a little in front of the cloud.
constexpr double kLx = -0.78;
constexpr double kLy = -0.5;
constexpr double kLz = 0.38;

struct Fields {
    SampledField height;
    SampledField inside;
};

// How much sunlight reaches the surface at (x, y): followed towards the sun, the
// ray passes under lobes that stand higher and shade it, softly.
double sunlit(double x, double y, double z, const Fields& f) {
    const double flat = std::hypot(kLx, kLy);
    const double dx = kLx / flat;
    const double dy = kLy / flat;
    const double rise = kLz / flat;
    double shade = 0.0;
    for (double t : {0.8, 1.8, 3.2, 5.0, 7.5, 11.0, 16.0}) {
        const double above = f.height(x + dx * t, y + dy * t) - (z + rise * t);
        shade = std::max(shade, smoothstep(0.0, 2.0 + 0.2 * t, above));
    }
    return 1.0 - shade;
}

Rgb shadeCloud(double x, double y, double inside, const Fields& f, PhotoSize size) {
    constexpr double kStep = 0.4;
    const double z = f.height(x, y);
    // Low down, the body is flatter and its lobes less distinct: the rising air
    // beneath smooths it.
    const double base = baseLine(x, size);
    const double lower = smoothstep(size.h * 0.45, base, y);
    const double relief = 1.0 - 0.75 * lower;
    double nx = -relief * (f.height(x + kStep, y) - f.height(x - kStep, y)) / (2.0 * kStep);
    double ny = -relief * (f.height(x, y + kStep) - f.height(x, y - kStep)) / (2.0 * kStep);
    const double len = std::sqrt(nx * nx + ny * ny + 1.0);
    nx /= len;
    ny /= len;
    const double nz = 1.0 / len;
    // Light scatters into a cloud, so surfaces turned a little away from the sun
    // still catch some of it.
    const double facing = nx * kLx + ny * kLy + nz * kLz;
    const double sun = clamp01((facing + 0.25) / 1.25) * sunlit(x, y, z, f);
    // Hollows between knobs see less of the sky.
    double around = 0.0;
    for (auto [ox, oy] : {std::pair{2.5, 0.0}, {-2.5, 0.0}, {0.0, 2.5}, {0.0, -2.5}}) {
        around += f.height(x + ox, y + oy) / 4.0;
    }
    const double hollow = clamp01(1.0 - 0.05 * relief * std::max(0.0, around - z));
    // Deep in the heap's lower body the light has crossed the whole cloud: the
    // lower body is greyer, and the base greyest.
    const Rgb skyLight = mix(hexRgb(0x95A6CA), hexRgb(0x67718A), lower);
    Rgb c = skyLight * ((0.58 + 0.25 * (0.5 - 0.5 * ny)) * hollow);
    c = c + hexRgb(0xFFF6E8) * (1.15 * sun * (1.0 - 0.7 * lower));
    // The flat base, seen almost edge-on: a band of even, darker grey with the
    // light of the ground under it.
    const double underside = smoothstep(base - 3.4, base - 2.0, y);
    c = mix(c, mix(hexRgb(0x7F889E), hexRgb(0x687086), smoothstep(base - 2.0, base, y)), underside);
    // Thin edges towards the sun glow silver; elsewhere the sky shows through.
    const double thin = smoothstep(1.6, 0.0, inside);
    const double toSun = clamp01(-(nx * kLx + ny * kLy) * -1.5);
    c = mix(c, hexRgb(0xFFFFFF), thin * toSun * 0.5 * sunlit(x, y, z, f));
    return mix(c, sky(x, y, size), thin * 0.18);
}

// A small, far cumulus low on the right, blue and faint with the air between.
double farCloud(double x, double y, PhotoSize size) {
    const double cx = size.w * 0.96;
    const double baseY = size.h - 5.0;
    const double dx = (x - cx) / 9.0;
    const double top = baseY - 4.5 * std::exp(-dx * dx) - 1.2 * (fbm(x * 0.25, 4.1, 635, 2) - 0.5);
    return edgeCoverage(std::max(top - y, y - baseY), 0.5) * smoothstep(1.4, 0.6, std::abs(dx));
}

}  // namespace

Scene cumulusScene(PhotoSize size) {
    constexpr double kCellsPerPixel = 3.0;
    constexpr double kMargin = 12.0;
    const std::vector<Lobe> lobes = buildLobes(size);
    auto fields = std::make_shared<const Fields>(Fields{
        SampledField(size, kCellsPerPixel, kMargin,
                     [&](double x, double y) { return surfaceAt(lobes, x, y, size).height; }),
        SampledField(size, kCellsPerPixel, kMargin,
                     [&](double x, double y) { return surfaceAt(lobes, x, y, size).inside; }),
    });
    return [size, fields](double x, double y) {
        Rgb c = sky(x, y, size);
        c = mix(c, hexRgb(0x7F93B4), 0.8 * horizonCover(x, y, size));
        const double far = farCloud(x, y, size);
        c = mix(c, mix(hexRgb(0xC9D6EA), hexRgb(0x9DADC8), smoothstep(size.h - 7.0, size.h - 5.0, y)),
                0.75 * far);
        const double inside = fields->inside(x, y);
        const double cover = edgeCoverage(-inside, 0.4);
        if (cover <= 0.0) {
            return c;
        }
        // The air between the camera and the cloud: a faint blue haze.
        const Rgb cloud = mix(shadeCloud(x, y, inside, *fields, size), hexRgb(0xA8BEE0), 0.07);
        return mix(c, cloud, cover);
    };
}

}  // namespace nefelio::assets
