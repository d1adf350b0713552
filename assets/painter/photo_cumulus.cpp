// Cumulus: one heaped cloud rising from the bottom of a deep-blue sky that pales
// towards the horizon. The heap is a height field: a dome over its whole outline
// with billows on billows pressed into it at four scales, so that its cauliflower
// surface, its outline and its creases all come from one field. The sun, high on
// the upper left, lights it; billows cast their shadows on their neighbours, and
// the lower body lies in the heap's own grey shade.
#include <cmath>
#include <memory>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"

namespace nefelio::assets {
namespace {

using noise::fbm;

// How high the crown rises at `u` (a fraction of the width), as a fraction of the
// height: a tall tower left of the centre between lower, uneven shoulders.
double crownRise(double u) {
    return 0.12 + 0.74 * bell(u, 0.42, 0.2) + 0.3 * bell(u, 0.74, 0.13) +
           0.22 * bell(u, 0.14, 0.13) + 0.08 * bell(u, 0.97, 0.08);
}

// Billows on billows: domes over jittered cells at four scales, each half the size
// of the one before and lower still, their grid bent by a slow warp so that no
// row or circle shows. Where two domes meet they leave a crease. In pixels.
double billows(double x, double y) {
    double sum = 0.0;
    double cell = 15.0;
    double height = 8.0;
    for (int o = 0; o < 4; ++o) {
        const auto seed = static_cast<std::uint32_t>(620 + 3 * o);
        const double bx = x / cell + 0.9 * (fbm(x / cell * 0.6, y / cell * 0.6, seed, 2) - 0.5);
        const double by =
            y / cell * 1.15 + 0.9 * (fbm(x / cell * 0.6, y / cell * 0.6, seed + 1, 2) - 0.5);
        const noise::Cells c = noise::worley(bx, by, seed + 2, 0.85);
        const double dome = 1.0 - std::min(1.0, c.f1 * c.f1 * 1.5);
        sum += height * (dome - 0.4);
        cell *= 0.5;
        height *= 0.42;
    }
    return sum;
}

// The heap's shape without its billows: how far below its crown line (x, y)
// lies, in pixels. A slow warp makes the lobes lean and bulge unevenly.
struct Warped {
    double x;
    double y;
};
Warped warped(double x, double y) {
    return {x + 8.0 * (fbm(x * 0.022, y * 0.022, 611, 3) - 0.5),
            y + 5.0 * (fbm(x * 0.022 + 7.3, y * 0.022, 612, 3) - 0.5)};
}
// The crown line is scalloped: rounded turrets of varied width side by side, each
// as high as the crown rises where it stands, meeting in narrow clefts.
double crownTop(double x, PhotoSize size) {
    constexpr double kSpacing = 13.0;
    const double base = size.h + 6.0;
    const int slot = static_cast<int>(std::floor(x / kSpacing));
    // Between turrets the body's own rounded line holds.
    double top = base - crownRise(x / size.w) * (size.h + 2.0) + 4.0;
    for (int i = slot - 2; i <= slot + 2; ++i) {
        const double cx = (i + 0.5 + 0.6 * (noise::hash01(i, 0, 614) - 0.5)) * kSpacing;
        const double r = kSpacing * (0.85 + 0.6 * noise::hash01(i, 1, 614));
        const double dx = x - cx;
        if (std::abs(dx) >= r) {
            continue;
        }
        const double lobeTop = base - crownRise(cx / size.w) * (size.h + 2.0) - 0.25 * r;
        const double y = lobeTop + r - std::sqrt(r * r - dx * dx);
        top = std::min(top, y);
    }
    return top;
}
// Below the turrets the clefts between them close up into one body.
double dome(Warped w, PhotoSize size) {
    const double scalloped = w.y - crownTop(w.x, size);
    const double body = w.y - (size.h + 6.0 - crownRise(w.x / size.w) * (size.h + 2.0));
    const double closed = smoothstep(4.0, 16.0, scalloped);
    return scalloped + (body - scalloped) * closed;
}

// How far inside the heap's outline (x, y) lies, in pixels; negative outside. The
// outline bulges with the billows and frays at the scale of single pixels.
double thickness(double x, double y, PhotoSize size) {
    const Warped w = warped(x, y);
    const double fuzz = 1.1 * (fbm(x * 0.8, y * 0.8, 613, 3) - 0.5);
    return dome(w, size) + billows(w.x, w.y) + fuzz;
}

struct Heap {
    SampledField thickness;
    SampledField height;
};

// The heap's surface height towards the viewer: a dome that rises steeply from
// the outline, with the billows (what the thickness holds beyond the plain dome)
// raised on it; 0 outside.
double surfaceHeight(double x, double y, const SampledField& thicknessField, PhotoSize size) {
    const double t = thicknessField(x, y);
    if (t <= 0.0) {
        return 0.0;
    }
    const double relief = t - dome(warped(x, y), size);
    return std::sqrt(t * 14.0) + 0.8 * relief * smoothstep(0.0, 4.0, t);
}

Rgb sky(double x, double y, PhotoSize size) {
    const double v = y / size.h;
    // Deep at the top, paler and hazier towards the horizon, a little brighter
    // towards the sun on the upper left.
    Rgb c = mix(hexRgb(0x0B2C88), hexRgb(0x2E6AC6), std::pow(v, 1.1));
    c = mix(c, hexRgb(0x9CBDE6), smoothstep(0.45, 1.1, v) * 0.85);
    c = mix(c, hexRgb(0x3D78D0), 0.3 * bell(x / size.w, 0.0, 0.4) * bell(v, 0.0, 0.5));
    return c * (1.0 + 0.05 * (fbm(x * 0.015, y * 0.03, 603, 3) - 0.5));
}

// The sun, high on the upper left and a little in front of the cloud.
constexpr double kLx = -0.6;
constexpr double kLy = -0.55;
constexpr double kLz = 0.58;

// How much of the sun reaches the surface at (x, y): the surface is followed
// towards the sun; billows that rise above the ray shade the point, softly.
double sunlit(double x, double y, double z, const Heap& heap) {
    const double flat = std::hypot(kLx, kLy);
    const double dx = kLx / flat;
    const double dy = kLy / flat;
    const double rise = kLz / flat;
    double shade = 0.0;
    for (double t : {1.0, 2.2, 3.8, 6.0, 9.0, 13.0, 18.0}) {
        const double above = heap.height(x + dx * t, y + dy * t) - (z + rise * t);
        shade = std::max(shade, smoothstep(0.0, 2.5 + 0.15 * t, above));
    }
    return 1.0 - shade;
}

Rgb shadeCloud(double x, double y, double t, const Heap& heap, PhotoSize size) {
    constexpr double kStep = 0.35;
    const double z = heap.height(x, y);
    double nx = -(heap.height(x + kStep, y) - heap.height(x - kStep, y)) / (2.0 * kStep);
    double ny = -(heap.height(x, y + kStep) - heap.height(x, y - kStep)) / (2.0 * kStep);
    double nz = 1.0;
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= len;
    ny /= len;
    nz /= len;
    // Light scatters deep into a cloud, so even surfaces turned half away from the
    // sun catch some of it.
    const double lambert = clamp01((nx * kLx + ny * kLy + nz * kLz + 0.45) / 1.45);
    const double sun = lambert * sunlit(x, y, z, heap);
    // Creases and hollows between billows see less of the sky.
    double around = 0.0;
    for (auto [ox, oy] : {std::pair{3.0, 0.0}, {-3.0, 0.0}, {0.0, 3.0}, {0.0, -3.0}}) {
        around += heap.height(x + ox, y + oy) / 4.0;
    }
    const double hollow = clamp01(1.0 - 0.06 * std::max(0.0, around - z));
    // Lower down, the heap stands in its own shade and the sky's light is greyer.
    const double low = smoothstep(size.h * 0.35, size.h * 0.95, y);
    const Rgb skyFill = mix(hexRgb(0x97A5C4), hexRgb(0x5E6678), low);
    Rgb c = skyFill * ((0.66 + 0.25 * (0.5 - 0.5 * ny)) * hollow);
    c = c + hexRgb(0xFFF4E2) * (0.68 * sun * (1.0 - 0.75 * low));
    // Thin edges: on the side of the sun they glow, silvery; elsewhere the sky
    // shows through them a little.
    const double thin = smoothstep(2.5, 0.0, t);
    const double facing = clamp01(-(nx * kLx + ny * kLy) * -1.0 + 0.2);
    c = mix(c, hexRgb(0xFFFFFF), thin * facing * 0.6 * sunlit(x, y, z, heap));
    return mix(c, sky(x, y, size), thin * 0.25);
}

}  // namespace

Scene cumulusScene(PhotoSize size) {
    constexpr double kCellsPerPixel = 3.0;
    constexpr double kMargin = 14.0;
    SampledField depth(size, kCellsPerPixel, kMargin,
                       [size](double x, double y) { return thickness(x, y, size); });
    SampledField z(size, kCellsPerPixel, kMargin,
                   [&depth, size](double x, double y) { return surfaceHeight(x, y, depth, size); });
    auto heap = std::make_shared<const Heap>(Heap{std::move(depth), std::move(z)});
    return [size, heap](double x, double y) {
        const Rgb clear = sky(x, y, size);
        const double t = heap->thickness(x, y);
        const double cover = smoothstep(-0.3, 1.3, t);
        if (cover <= 0.0) {
            return clear;
        }
        // The air between the camera and the cloud: a faint blue haze, thicker
        // low down.
        const Rgb cloud = shadeCloud(x, y, t, *heap, size);
        const Rgb hazed =
            mix(cloud, hexRgb(0x9CB8E0), 0.06 + 0.12 * smoothstep(size.h * 0.6, size.h, y));
        return mix(clear, hazed, cover);
    };
}

}  // namespace nefelio::assets
