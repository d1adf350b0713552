// Cumulus: one heaped cloud along the bottom of a deep-blue sky. Billows on
// billows make its cauliflower top; the sun, high on the upper left, lights their
// rims and leaves the right side and the flat grey base in shade.
#include <cmath>
#include <memory>
#include <vector>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"

namespace nefelio::assets {
namespace {

using noise::fbm;
using noise::hash01;

// A billow: a sphere, its centre at depth z towards the viewer. Main billows
// shape the heap as a whole; the smaller ones on them make its cauliflower
// surface.
struct Billow {
    double x;
    double y;
    double z;
    double r;
    bool main;
};

struct Heap {
    std::vector<Billow> billows;
    double baseY;  // the flat base
};

// How high the crown rises above the base at `u` (a fraction of the width), as a
// fraction of the height: a tall dome left of the centre between lower shoulders.
double crownRise(double u) {
    return 0.12 + 0.78 * bell(u, 0.44, 0.16) + 0.42 * bell(u, 0.74, 0.11) +
           0.3 * bell(u, 0.16, 0.11) + 0.1 * bell(u, 0.95, 0.08);
}

// Smaller billows on the upper side of `parent`, each with smaller ones on it in
// turn, down to `depth` generations.
void sprout(const Billow& parent, int depth, int key, std::vector<Billow>& out) {
    if (depth == 0) {
        return;
    }
    const int count = 4 + static_cast<int>(hash01(key, 0, 601) * 2.0);
    for (int k = 0; k < count; ++k) {
        const int kk = key * 7 + k;
        const double angle = -3.0 + 2.85 * (k + 0.2 + 0.6 * hash01(kk, 1, 601)) / count;
        const double r = parent.r * (0.34 + 0.18 * hash01(kk, 2, 601));
        const double reach = parent.r * (0.74 + 0.12 * hash01(kk, 3, 601));
        const Billow child{parent.x + std::cos(angle) * reach, parent.y + std::sin(angle) * reach,
                           parent.z + parent.r * 0.3 * hash01(kk, 4, 601), r, false};
        out.push_back(child);
        sprout(child, depth - 1, kk + 13, out);
    }
}

Heap buildHeap(PhotoSize size) {
    Heap heap;
    heap.baseY = size.h - 7.0;
    const double rise = heap.baseY - 3.0;
    int key = 1;
    double x = -6.0;
    while (x < size.w + 8.0) {
        const double r = 6.0 + 5.0 * hash01(key, 5, 602);
        const double top = heap.baseY - crownRise(x / size.w) * rise;
        // A billow of the crown, fully sprouted, and the body beneath it down to
        // below the base.
        const Billow crown{x, top + r, r * 0.4 * hash01(key, 6, 602), r, true};
        heap.billows.push_back(crown);
        sprout(crown, 2, key * 31, heap.billows);
        int row = 0;
        for (double y = crown.y + r * 0.95; y - r < heap.baseY; y += r * 0.95, ++row) {
            const double br = r * (1.05 + 0.25 * hash01(key, 10 + row, 602));
            const double bx = x + (hash01(key, 20 + row, 602) - 0.5) * r;
            const Billow body{bx, y, -br * 0.3 - row * 1.5, br, true};
            heap.billows.push_back(body);
            sprout(body, 1, key * 31 + 1000 * (row + 1), heap.billows);
        }
        x += r * (0.75 + 0.3 * hash01(key, 7, 602));
        ++key;
    }
    return heap;
}

// The surfaces of several spheres joined smoothly: each sphere's height and
// normal count with a weight that falls off steeply below the highest one.
class SmoothUnion {
public:
    explicit SmoothUnion(double blend) : blend_(blend) {}

    // A sphere seen at height z with normal (nx, ny, nz); `weight` fades a sphere
    // in at its rim, so that no outline shows where it rises out of another.
    void add(double z, double nx, double ny, double nz, double weight) {
        // Weights relative to a running top keep the exponentials in range.
        if (z > top_) {
            const double rescale = std::exp((top_ - z) / blend_);
            sum_ *= rescale;
            nx_ *= rescale;
            ny_ *= rescale;
            nz_ *= rescale;
            top_ = z;
        }
        const double w = weight * std::exp((z - top_) / blend_);
        sum_ += w;
        nx_ += w * nx;
        ny_ += w * ny;
        nz_ += w * nz;
    }
    bool empty() const { return sum_ <= 1e-9; }
    // How many spheres share the surface here, as a logarithm: 0 on a single
    // sphere, more in the creases where several meet.
    double crease() const { return std::max(0.0, std::log(sum_)); }
    void normal(double* nx, double* ny, double* nz) const {
        const double len = std::sqrt(nx_ * nx_ + ny_ * ny_ + nz_ * nz_);
        *nx = nx_ / len;
        *ny = ny_ / len;
        *nz = nz_ / len;
    }

private:
    double blend_;
    double top_ = -1e9;
    double sum_ = 0.0;
    double nx_ = 0.0;
    double ny_ = 0.0;
    double nz_ = 0.0;
};

// The heap seen from the front at (x, y): the signed distance to its outline,
// the surface normal (the billows' own, bent by the shape of the heap as a
// whole) and how deep the point lies in a crease between billows.
struct Surface {
    double distance = 1e9;
    double nx = 0.0;
    double ny = 0.0;
    double nz = 0.0;
    double crease = 0.0;
};

Surface surfaceAt(double x, double y, const Heap& heap) {
    Surface s;
    SmoothUnion fine(2.0);
    SmoothUnion mass(9.0);
    for (const Billow& b : heap.billows) {
        const double dx = x - b.x;
        const double dy = y - b.y;
        if (std::abs(dx) > b.r + 2.0 || std::abs(dy) > b.r + 2.0) {
            continue;
        }
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d - b.r < s.distance) {
            // Just outside the outline the surface faces sideways, away from
            // the nearest billow.
            s.distance = d - b.r;
            s.nx = dx / std::max(d, 1e-6);
            s.ny = dy / std::max(d, 1e-6);
        }
        if (d >= b.r) {
            continue;
        }
        const double height = std::sqrt(b.r * b.r - d * d);
        const double fade = smoothstep(0.0, 0.45, height / b.r);
        fine.add(b.z + height, dx / b.r, dy / b.r, height / b.r, fade);
        if (b.main) {
            mass.add(b.z + height, dx / b.r, dy / b.r, height / b.r, fade);
        }
    }
    if (fine.empty()) {
        return s;
    }
    double fx, fy, fz;
    fine.normal(&fx, &fy, &fz);
    double mx = fx, my = fy, mz = fz;
    if (!mass.empty()) {
        mass.normal(&mx, &my, &mz);
    }
    const double nx = 0.5 * fx + 0.5 * mx;
    const double ny = 0.5 * fy + 0.5 * my;
    const double nz = 0.5 * fz + 0.5 * mz;
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    s.nx = nx / len;
    s.ny = ny / len;
    s.nz = nz / len;
    s.crease = fine.crease();
    return s;
}

Rgb sky(double x, double y, PhotoSize size) {
    const double v = y / size.h;
    Rgb c = mix(hexRgb(0x0A2680), hexRgb(0x2F6CC8), std::pow(v, 1.2));
    // Paler haze low down, towards the horizon.
    c = mix(c, hexRgb(0x6F9AD4), smoothstep(0.78, 1.05, v) * 0.6);
    return c * (1.0 + 0.04 * (fbm(x * 0.02, y * 0.02, 603, 2) - 0.5));
}

Rgb shadeCloud(const Surface& s, double x, double y, const Heap& heap) {
    // The sun high on the upper left, a little in front; the cloud's surface
    // churns a little at every scale.
    constexpr double kLx = -0.78;
    constexpr double kLy = -0.52;
    constexpr double kLz = 0.35;
    const double turbulence = 0.25 * (fbm(x * 0.3, y * 0.3, 607, 3) - 0.5);
    const double diffuse = s.nx * kLx + s.ny * kLy + s.nz * kLz + turbulence;
    const double light = smoothstep(-0.25, 0.6, diffuse);
    // Deeper in the heap, nearer the base and in creases, less light reaches.
    const double depth = smoothstep(heap.baseY - 28.0, heap.baseY, y);
    const double occlusion = clamp01(1.0 - 0.22 * s.crease - 0.4 * depth);
    const Rgb shade = mix(hexRgb(0x8E9AB2), hexRgb(0x646D80), depth);
    Rgb c = mix(shade, hexRgb(0xFFFDF8), light * occlusion);
    // Silver rims where the outline faces the sun.
    const double rim = std::pow(1.0 - s.nz, 3.0) * clamp01(diffuse * 1.5);
    c = mix(c, hexRgb(0xFFFFFF), clamp01(rim));
    // The flat base: a band of even grey shade under the heap.
    const double base = smoothstep(heap.baseY - 8.0, heap.baseY - 1.0, y);
    const Rgb grey = hexRgb(0x7C8494) * (0.94 + 0.12 * fbm(x * 0.15, y * 0.3, 604, 2));
    return mix(c, grey, base * 0.8);
}

}  // namespace

Scene cumulusScene(PhotoSize size) {
    auto heap = std::make_shared<const Heap>(buildHeap(size));
    return [size, heap](double x, double y) {
        const Rgb clear = sky(x, y, size);
        const Surface s = surfaceAt(x, y, *heap);
        // Cauliflower edges: the outline breaks into ever smaller lumps.
        const double lumps = 0.9 * (fbm(x * 0.45, y * 0.45, 605, 3) - 0.5);
        double cover = edgeCoverage(s.distance + lumps, 0.5);
        cover *= edgeCoverage(y - (heap->baseY + 0.3 * (fbm(x * 0.1, 0.2, 606, 2) - 0.5)), 0.4);
        if (cover <= 0.0) {
            return clear;
        }
        return mix(clear, shadeCloud(s, x, y, *heap), cover);
    };
}

}  // namespace nefelio::assets
