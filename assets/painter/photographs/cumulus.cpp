// Cumulus: one heaped cloud standing on its flat, grey base low in the picture,
// in a sky that is deep blue overhead and paler towards the horizon.
//
// The heap is built as a real one grows: a broad lower body cut off flat where the
// rising air condenses, towers rising out of it, and knobs swelling out of their
// upper sides, with smaller knobs on those; billows of noise break every surface
// into a cauliflower at still finer scales, more so higher up. The volume is lit by
// the sun from high on the left, a little behind the camera: sunlit rims, a side in
// the heap's own shadow taking the blue light of the sky, and a grey base that
// thins into the haze. Farther heaps, lower and paler, stand behind it.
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

using noise::hash01;

// The base of this picture's noise seeds: each of its seeds is kSeed plus an offset
// of its own.
constexpr std::uint32_t kSeed = 600;

constexpr double kBase = 1.2;  // the condensation level, km

struct Lobe {
    Vec3 c;
    double r;
};

// A tower or a part of the body with all the knobs grown on it, and a sphere
// that holds them all, so that points far from it need not visit each knob.
struct Cluster {
    std::vector<Lobe> lobes;
    Vec3 centre;
    double reach = 0.0;
};

// Knobs swell out of the upper and front side of `parent`, each of them carrying
// smaller knobs of its own, `depth` levels down.
void addKnobs(const Lobe& parent, int depth, int key, std::vector<Lobe>& lobes) {
    const int count = 4 + static_cast<int>(hash01(key, 0, kSeed + 40) * 3.0);
    for (int k = 0; k < count; ++k) {
        const int id = key * 11 + k;
        // Directions over the upper half, leaning towards the viewer.
        const double around = (hash01(id, 1, kSeed + 41) - 0.5) * 2.6;
        const double towards = (hash01(id, 2, kSeed + 42) - 0.3) * 1.2;
        const Vec3 dir = normalised({std::sin(around), std::cos(around) * 0.9, -towards});
        if (dir.y < -0.1) {
            continue;
        }
        const double r = parent.r * (0.32 + 0.2 * hash01(id, 3, kSeed + 43));
        const Lobe knob{parent.c + dir * (parent.r - r * 0.4), r};
        lobes.push_back(knob);
        if (depth > 1) {
            addKnobs(knob, depth - 1, id + 7, lobes);
        }
    }
}

Cluster grown(const Lobe& root, int depth, int key) {
    Cluster cluster{{root}, root.c, root.r};
    if (depth > 0) {
        addKnobs(root, depth, key, cluster.lobes);
    }
    for (const Lobe& l : cluster.lobes) {
        cluster.reach = std::max(cluster.reach, length(l.c - root.c) + l.r);
    }
    return cluster;
}

std::vector<Cluster> buildHeap() {
    std::vector<Cluster> heap;
    // The broad lower body along the base, blunt at both ends.
    for (int i = 0; i < 9; ++i) {
        const double x = -2.0 + i * 0.49 + 0.12 * (hash01(i, 4, kSeed + 50) - 0.5);
        const double r =
            0.48 + 0.2 * hash01(i, 5, kSeed + 50) - 0.06 * std::pow(std::abs(i - 4.0) / 4.0, 2);
        // Centred above the base, so that the sides curve in towards it.
        heap.push_back(
            grown({{x, kBase + 0.3, 6.0 + 0.6 * (hash01(i, 6, kSeed + 50) - 0.5)}, r + 0.08}, 1,
                  100 + i));
    }
    // Towers: the tallest left of the middle, lower shoulders either side.
    const Lobe towers[] = {
        // The main tower, left of the middle: broad at its foot, narrowing as it
        // rises, leaning a little downwind and ending in a rounded dome.
        {{-0.5, 2.3, 6.2}, 0.8},
        {{-0.38, 3.05, 6.3}, 0.6},
        {{-0.25, 3.72, 6.35}, 0.46},
        // A lower tower on the right, parted from it by a notch.
        {{0.95, 1.95, 6.1}, 0.62},
        {{1.0, 2.5, 6.2}, 0.42},
        // Shoulders either side, the body between them.
        {{-1.45, 1.7, 5.9}, 0.56},
        {{1.75, 1.55, 6.0}, 0.44},
        {{-1.95, 1.45, 6.1}, 0.36},
        {{0.3, 1.75, 6.0}, 0.6},
    };
    int key = 1;
    for (const Lobe& t : towers) {
        heap.push_back(grown({t.c, t.r * 1.12}, t.c.y > 1.6 ? 3 : 2, key++));
    }
    return heap;
}

// The heap's outline: a union of its lobes, as a signed distance in km, each lobe
// blended into the rest over a crease in proportion to its size, so that small
// knobs stay as distinct as large ones.
double heapDistance(const std::vector<Cluster>& heap, const Vec3& p) {
    constexpr double kWidest = 0.1;  // the widest crease
    double d = 1e9;
    for (const Cluster& cluster : heap) {
        if (length(p - cluster.centre) - cluster.reach > d + kWidest) {
            continue;
        }
        for (const Lobe& l : cluster.lobes) {
            const double di = length(p - l.c) - l.r;
            const double k = std::clamp(0.3 * l.r, 0.012, kWidest);
            // A polynomial smooth minimum.
            const double h = std::clamp(0.5 + 0.5 * (di - d) / k, 0.0, 1.0);
            d = di + (d - di) * h - k * h * (1.0 - h);
        }
    }
    return d - 0.03;
}

// How much the noise swells the lower parts of the heap, 0 at the base, 1 from
// the towers up.
double riseAt(const Vec3& p) {
    return std::clamp((p.y - kBase) / 1.6, 0.0, 1.0);
}

// The outline of the heap with its billows, as a signed distance in km.
double surfaceDistance(const std::vector<Cluster>& heap, const Vec3& p) {
    // The heap is shallower from front to back than it is wide, so that its flat
    // base, seen from below, is a narrow band.
    const double d = heapDistance(heap, {p.x, p.y, 6.1 + (p.z - 6.1) * 1.2});
    if (d > 0.35) {
        return d;
    }
    // Billows: creases of the noise sink into the surface, the swellings between
    // them bulge out; more so up in the rising towers than down by the base.
    const double rise = riseAt(p);
    // The billows are not of one size all over: here the heap breaks into fine
    // cauliflower, there into fewer, larger swellings.
    const double fine =
        smoothstep(0.3, 0.7, noise::fbm3(p.x * 0.7, p.y * 0.7, p.z * 0.7, kSeed + 99, 2));
    const auto billowsAt = [&](double f, std::uint32_t seed) {
        const double coarse = noise::turbulence3(p.x * f, p.y * f, p.z * f, seed, 2, 0.5);
        const double g = f * 1.9;
        const double small = noise::turbulence3(p.x * g + 3.1, p.y * g, p.z * g, seed + 40, 2, 0.5);
        // The creases between swellings are shallow: deep, narrow ones would show
        // as dark pits in the sunlit faces, where a real heap's light, scattered
        // every way, fills them in.
        const auto crease = [](double t) { return std::min(0.35 - t, 0.1); };
        return crease(coarse) * (1.3 - 0.6 * fine) + crease(small) * 0.8 * fine;
    };
    const double turrets = noise::turbulence3(p.x * 1.4, p.y * 1.4, p.z * 1.4, kSeed + 67, 2);
    // Older parts of the heap have lost their sharp billows to the dry air around
    // them and are smoother than the growing ones.
    const double age =
        smoothstep(0.35, 0.65, noise::fbm3(p.x * 0.5 + 5.0, p.y * 0.5, p.z * 0.5, kSeed + 98, 2));
    const double sharp = 1.0 - 0.65 * age;
    return d + (0.03 + 0.07 * rise) * billowsAt(2.2, kSeed + 61) +
           (0.03 + 0.12 * rise) * (0.3 - turrets) +
           sharp * (0.015 + 0.035 * rise) * billowsAt(8.0, kSeed + 63);
}

double extinction(const SampledVolume& surface, const Vec3& p) {
    if (p.y < kBase - 0.1) {
        return 0.0;
    }
    double d = surface(p);
    if (d > 0.35) {
        return 0.0;
    }
    const double rise = riseAt(p);
    // The finest cauliflower, smaller than the grid holds: at the surface only.
    if (std::abs(d) < 0.04) {
        d += (0.006 + 0.01 * rise) *
             (0.35 - noise::turbulence3(p.x * 22.0, p.y * 22.0, p.z * 22.0, kSeed + 81, 2, 0.5));
    }
    const double inside = smoothstep(-0.005, 0.025, -d);
    // Beyond the firm outline of the body and its shoulders, a wispy margin where
    // the cloud evaporates into the dry air; the rising towers keep a crisp edge.
    double margin = smoothstep(0.18, 0.0, d) * (1.0 - inside) * smoothstep(0.85, 0.2, rise);
    if (margin > 0.0) {
        margin *=
            smoothstep(0.45, 0.75, noise::fbm3(p.x * 7.0, p.y * 7.0, p.z * 7.0, kSeed + 62, 3));
    }
    const double density = 110.0 * inside + 6.0 * margin;
    if (p.y > kBase + 0.3) {
        return density;
    }
    // The base: flat and level, each lobe cut off where the air condenses.
    // Level, but not ruled: it sags and rises a little over the heap's width.
    const double level = kBase + 0.03 * noise::fbm(p.x * 2.5, p.z * 2.5, kSeed + 66, 3) +
                         0.18 * (noise::fbm(p.x * 0.6, p.z * 0.6, kSeed + 69, 2) - 0.5);
    // Under the base, now and then a ragged shred where the rising air condenses.
    const double ragged = smoothstep(0.55, 0.75, noise::fbm(p.x * 1.3, p.z * 1.3, kSeed + 68, 3));
    // The cloud thins out over the last hundred metres or so above the level,
    // so that the base, seen from below and far off, melts into the haze.
    const double tatters = noise::fbm3(p.x * 9.0, p.y * 9.0, p.z * 9.0, kSeed + 85, 2);
    const double base =
        smoothstep(level - 0.04 - 0.12 * ragged, level + 0.22, p.y + 0.06 * tatters);
    return density * base * base;
}

// Farther off, other heaps of fair-weather cloud, their bases hidden below the
// view: each a few domes run together on a flat base, the outline broken into
// lumps, and paler for the haze in front of them.
struct FarHeap {
    double x;
    double z;
    double r;    // half its width, km
    double top;  // its height above the base, km
};
constexpr FarHeap kFarHeaps[] = {
    {-5.3, 11.5, 1.4, 1.7}, {4.6, 13.5, 1.1, 1.1}, {-2.4, 17.0, 1.0, 0.9},
    {7.5, 18.0, 1.3, 1.0},  {1.2, 22.0, 1.4, 1.2}, {4.4, 9.5, 0.9, 0.8},
};

double distantHeaps(const Vec3& p) {
    const double h = p.y - kBase;
    if (h < 0.0) {
        return 0.0;
    }
    double dome = -1.0;
    int id = 0;
    for (const FarHeap& heap : kFarHeaps) {
        ++id;
        for (int k = 0; k < 3; ++k) {
            const double cx = heap.x + (k - 1) * heap.r * (0.55 + 0.3 * hash01(id, k, kSeed + 77));
            const double cz = heap.z + heap.r * 0.5 * (hash01(id, k, kSeed + 72) - 0.5);
            const double rk = heap.r * (0.55 + 0.35 * hash01(id, k, kSeed + 78));
            const double top = heap.top * (k == 1 ? 1.0 : 0.5 + 0.3 * hash01(id, k, kSeed + 74));
            const double dx = (p.x - cx) / rk;
            const double dz = (p.z - cz) / rk;
            dome = std::max(dome, 1.0 - dx * dx - dz * dz - (h / top) * (h / top));
        }
    }
    if (dome < -0.8) {
        return 0.0;
    }
    const double lumps = noise::fbm3(p.x * 2.0, p.y * 2.5, p.z * 2.0, kSeed + 75, 3) - 0.5;
    const double billows = noise::turbulence3(p.x * 5.0, p.y * 5.0, p.z * 5.0, kSeed + 79, 2);
    return 25.0 * smoothstep(0.0, 0.12, dome + 0.9 * lumps - 0.3 * (billows - 0.3));
}

const Vec3 kSun = normalised({-0.85, 0.5, -0.15});

// Deep blue overhead, paler and hazier towards the horizon, deepest a quarter
// turn from the sun; faint, broad drifts of haze make the blue a little milkier
// here and there, and high up a few wisps of ice cloud stray across it.
Rgb skyAt(Vec3 ray) {
    const double elevation = elevationOf(ray);
    const Rgb zenith{0.018, 0.052, 0.21};
    const Rgb horizon{0.30, 0.42, 0.66};
    Rgb c = mix(zenith, horizon, std::exp(-elevation / 0.32));
    c = mix(c, Rgb{0.44, 0.53, 0.72}, 0.6 * std::exp(-elevation / 0.1));
    const double across = 1.0 - std::abs(dot(ray, kSun));
    c = c * (1.0 - 0.25 * across * across);
    // Drifts of haze, broad and faint, stretched along the horizon.
    const double azimuth = std::atan2(ray.x, ray.z);
    const double drift = noise::fbm(azimuth * 2.2, elevation * 5.5, kSeed + 97, 3) - 0.5;
    const double milk = std::clamp(0.05 + 0.2 * drift, 0.0, 1.0) * std::exp(-elevation / 0.5);
    c = mix(c, Rgb{0.34, 0.43, 0.62}, milk);
    // High up, a few faint veils of ice cloud drawn out into threads by the wind.
    const double u = azimuth * 1.2 + elevation * 0.9;
    const double v = elevation * 1.1 - azimuth * 0.5;
    const double patch = smoothstep(0.55, 0.8, noise::fbm(u * 1.3, v * 1.6, kSeed + 93, 3));
    const double threads = noise::fbm(u * 2.0, v * 26.0, kSeed + 94, 3);
    const double veil =
        0.28 * patch * smoothstep(0.35, 0.75, threads) * smoothstep(0.25, 0.6, elevation);
    c = mix(c, Rgb{0.55, 0.62, 0.78}, veil);
    // Towards the sun the sky is paler and brighter.
    const double toSun = angleBetween(ray, kSun);
    return c + Rgb{0.1, 0.11, 0.13} * std::exp(-toSun / 0.5);
}

}  // namespace

Scene cumulusScene(PhotoSize size) {
    // Seen from a rise 300 m up: the heap's base lies just above the bottom edge,
    // over a strip of hazy sky where the tops of farther heaps show.
    const SkyView view{.size = size, .pitch = 0.43, .tanHalfWidth = std::tan(0.46)};
    constexpr double kEye = 0.3;
    const std::vector<Cluster> heap = buildHeap();
    const Vec3 low{-3.0, kBase - 0.1, 4.6};
    const Vec3 high{4.2, 5.0, 7.6};
    auto surface = std::make_shared<const SampledVolume>(
        low, high, 0.03, [&heap](const Vec3& p) { return surfaceDistance(heap, p); });
    // Dense droplets: the sun's light goes little way in, and the shaded side
    // stays dark against the sunlit one; only light diffusing through the heap
    // greys its shade and its hollows rather than leaving them the sky's blue.
    const SkyLight light{.sun = kSun,
                         .sunlight = {7.5, 7.2, 6.7},
                         .ambientAbove = {0.045, 0.07, 0.15},
                         .ambientBelow = {0.03, 0.034, 0.045},
                         .forward = 0.6,
                         .backShare = 0.2,
                         .rescattered = 0.2,
                         .diffused = 0.05};
    const CloudVolume cloud{
        .extinction = [surface](const Vec3& p) { return extinction(*surface, p); },
        .low = low,
        .high = high,
        .steps = 220,
        .lightReach = 1.2,
        .lightSteps = 6};
    const CloudVolume far{.extinction = distantHeaps,
                          .low = {-10.0, kBase, 9.0},
                          .high = {10.0, kBase + 1.6, 25.0},
                          .steps = 48,
                          .lightReach = 0.6,
                          .lightSteps = 3};
    auto picture = photoGrid(
        size,
        [=](double x, double y) {
            const Vec3 ray = view.ray(x, y);
            const Rgb haze = skyAt({0.0, 0.03, 1.0});
            const CloudLight distant =
                gatherCloud(far, light, ray, pointJitter(x, y, kSeed + 76), kEye);
            const Rgb behind = overBackground(distant, skyAt(ray), haze, 9.0);
            const CloudLight seen =
                gatherCloud(cloud, light, ray, pointJitter(x, y, kSeed + 64), kEye);
            return develop(overBackground(seen, behind, haze, 18.0), 0.85);
        },
        2);
    return [picture](double x, double y) {
        // A bright day's print: a gentle S-curve that deepens the blue and the
        // shade and lets the sunlit crowns run to white.
        const auto punch = [](double v) { return v + 0.9 * v * (1.0 - v) * (v - 0.45); };
        const Rgb c = (*picture)(x, y);
        return Rgb{punch(c.r), punch(c.g), punch(c.b)};
    };
}

}  // namespace nefelio::assets
