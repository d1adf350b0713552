// Cumulus: one heaped cloud standing on its flat, grey base low in the picture,
// in a sky that is deep blue overhead and paler towards the horizon.
//
// The heap is built as a real one grows: a long lower body cut off flat where the
// rising air condenses, towers rising out of it, and knobs of many sizes swelling
// out of their upper sides, with smaller knobs on those; billows of noise break
// every surface into a cauliflower at still finer scales, more so higher up. The
// heap runs on out of the picture on the right. The volume is lit by the sun from
// high on the left, almost square to the line of sight: the faces towards it are
// brilliant, clipped white and crisp against the blue, the right side of each
// tower and the undercut lower body lie in the heap's own shadow, a light
// blue-grey lit mostly by the sky, and its base is a flat, darker grey. Farther
// heaps, lower and paler, stand behind it over a hazy line of far hills.
#include <algorithm>
#include <cmath>
#include <cstddef>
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

constexpr double kBase = 1.2;     // the condensation level, km
constexpr double kDensity = 110;  // extinction inside the heap, per km
// The lens's sharpness: how far off lie the surroundings an outline is set
// against, in picture units, and how strongly.
constexpr double kCrisp = 0.75;
constexpr double kCrispness = 0.35;
// How high the far hills along the bottom edge reach at most, as a share of the
// picture's height.
constexpr double kHillsTop = 0.075;
// How much more of the sky's light and of the light diffusing through the cloud
// a swelling gets than a flat face, and a crease less: enough to model the
// knobs, little enough that they do not look stuffed like pillows.
constexpr double kBulgeLight = 1.0;

// Towards the sun: high on the left, almost square to the line of sight.
const Vec3 kSun = normalised({-0.85, 0.55, 0.04});

// A rounded swelling of the heap, and after it in its cluster the knobs grown on
// it: those up to `end`, all within `reach` of its centre, so that points far
// from it need not visit each of them.
struct Lobe {
    Vec3 c;
    double r;
    std::size_t end = 0;
    double reach = 0.0;
};

// A tower or a part of the body with all the knobs grown on it, the first lobe
// its root.
struct Cluster {
    std::vector<Lobe> lobes;
};

// Knobs swell out of the upper and front side of `parent`, each of them carrying
// smaller knobs of its own, `depth` levels down. Their sizes vary widely: a few
// large swellings among many small ones.
void addKnobs(const Lobe& parent, int depth, int key, std::vector<Lobe>& lobes) {
    // Broad swellings carry more knobs, so that none of them shows a smooth dome.
    const int count = (parent.r > 0.3 ? 6 : 3) + static_cast<int>(hash01(key, 0, kSeed + 40) * 5.0);
    for (int k = 0; k < count; ++k) {
        const int id = key * 11 + k;
        // Directions over the upper half, leaning towards the viewer.
        const double around = (hash01(id, 1, kSeed + 41) - 0.5) * 2.8;
        const double towards = (hash01(id, 2, kSeed + 42) - 0.3) * 1.2;
        const Vec3 dir = normalised({std::sin(around), std::cos(around) * 0.9, -towards});
        if (dir.y < -0.15) {
            continue;
        }
        const double size = hash01(id, 3, kSeed + 43);
        const double r = parent.r * (0.18 + 0.42 * size * size);
        const Lobe knob{parent.c + dir * (parent.r - r * (0.15 + 0.3 * hash01(id, 4, kSeed + 44))),
                        r};
        const std::size_t at = lobes.size();
        lobes.push_back(knob);
        if (depth > 1 && r > 0.1) {
            addKnobs(knob, depth - 1, id + 7, lobes);
        }
        lobes[at].end = lobes.size();
    }
}

Cluster grown(const Lobe& root, int depth, int key) {
    Cluster cluster{{root}};
    if (depth > 0) {
        addKnobs(root, depth, key, cluster.lobes);
    }
    std::vector<Lobe>& lobes = cluster.lobes;
    lobes[0].end = lobes.size();
    for (Lobe& l : lobes) {
        for (std::size_t j = &l - lobes.data(); j < l.end; ++j) {
            l.reach = std::max(l.reach, length(lobes[j].c - l.c) + lobes[j].r);
        }
    }
    return cluster;
}

std::vector<Cluster> buildHeap() {
    std::vector<Cluster> heap;
    // The long lower body along the base, from its ragged left end on out of the
    // picture on the right, rising and sinking along its length.
    for (int i = 0; i < 12; ++i) {
        const double x = -1.8 + i * 0.47 + 0.16 * (hash01(i, 4, kSeed + 50) - 0.5);
        const double end = std::min(1.0, 0.75 + 0.25 * i);
        const double r = (0.36 + 0.3 * hash01(i, 5, kSeed + 50)) * end;
        const double lift = 0.25 * hash01(i, 7, kSeed + 50) * end;
        heap.push_back(grown({{x, kBase + 0.06 + 0.5 * lift + 0.15 * r,
                               6.0 + 1.4 * (hash01(i, 6, kSeed + 50) - 0.5)},
                              r + 0.06},
                             2, 100 + i));
    }
    // Towers: the tallest left of the middle, a lower one on the right, shoulders
    // between and beside them.
    const Lobe towers[] = {
        // The main tower: broad at its foot, narrowing as it rises, leaning a
        // little downwind and ending in a rounded, knobbly dome.
        {{-0.62, 2.25, 6.2}, 0.78},
        {{-0.52, 2.95, 6.3}, 0.6},
        {{-0.4, 3.55, 6.35}, 0.44},
        // Its crown spreads wider than its stem.
        {{-0.88, 3.25, 6.2}, 0.36},
        {{-0.08, 3.2, 6.3}, 0.38},
        // A lower tower on the right, parted from it by a deep notch, its dome
        // split into turrets of unequal size.
        {{1.2, 1.9, 6.1}, 0.5},
        {{1.5, 2.5, 6.0}, 0.34},
        {{1.15, 2.6, 6.25}, 0.26},
        {{1.8, 1.8, 6.0}, 0.4},
        // Shoulders and lesser heaps, down the body's length: on the left a steep
        // flank that rises from the base in a few turrets.
        {{-1.6, 1.75, 5.95}, 0.46},
        {{-1.85, 2.1, 6.05}, 0.3},
        {{-1.3, 2.3, 6.1}, 0.36},
        {{0.4, 1.75, 6.0}, 0.52},
        {{2.25, 1.6, 6.0}, 0.5},
        {{2.95, 1.75, 6.2}, 0.56},
        {{3.5, 1.55, 6.1}, 0.45},
    };
    int key = 1;
    for (const Lobe& t : towers) {
        heap.push_back(grown({t.c, t.r * 1.12}, t.c.y > 1.6 ? 4 : 3, key++));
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
        const std::vector<Lobe>& lobes = cluster.lobes;
        for (std::size_t i = 0; i < lobes.size(); ++i) {
            const Lobe& l = lobes[i];
            const double centre = length(p - l.c);
            // Neither this lobe nor any knob on it comes near enough to change d.
            if (centre - l.reach > d + kWidest) {
                i = l.end - 1;
                continue;
            }
            const double di = centre - l.r;
            const double k = std::clamp(0.2 * l.r, 0.01, kWidest);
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
    // The lower body is undercut: its flanks curve in towards the base, so that
    // they face down, away from the sun, and the flat base is seen set back.
    const double undercut = 0.14 * smoothstep(kBase + 0.45, kBase, p.y);
    const double d = heapDistance(heap, {p.x, p.y, 6.1 + (p.z - 6.1) * 1.2}) + undercut;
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
        const double g = f * 2.3;
        const double small = noise::turbulence3(p.x * g + 3.1, p.y * g, p.z * g, seed + 40, 2, 0.5);
        // The creases between swellings are shallow: deep, narrow ones would show
        // as dark pits in the sunlit faces, where a real heap's light, scattered
        // every way, fills them in.
        const auto crease = [](double t) { return std::min(0.35 - t, 0.1); };
        return crease(coarse) * (1.4 - 0.7 * fine) + crease(small) * 0.9 * fine;
    };
    // Older parts of the heap have lost their sharp billows to the dry air around
    // them and are smoother than the growing ones.
    const double age =
        smoothstep(0.35, 0.65, noise::fbm3(p.x * 0.5 + 5.0, p.y * 0.5, p.z * 0.5, kSeed + 98, 2));
    const double sharp = 1.0 - 0.6 * age;
    const double turrets = noise::turbulence3(p.x * 1.4, p.y * 1.4, p.z * 1.4, kSeed + 67, 2);
    // A little shallower than the knobs, which carry most of the heap's shape.
    return d + 0.8 * ((0.065 + 0.08 * rise) * billowsAt(2.2, kSeed + 61) +
                      (0.03 + 0.12 * rise) * (0.3 - turrets) +
                      sharp * (0.03 + 0.06 * rise) * billowsAt(7.5, kSeed + 63));
}

// The heap's firm body as the surface says, with no finer detail: for the shadows
// it casts over long distances.
double bodyExtinction(const SampledVolume& surface, const Vec3& p) {
    if (p.y < kBase) {
        return 0.0;
    }
    return kDensity * smoothstep(0.02, -0.03, surface(p));
}

double extinction(const SampledVolume& surface, const Vec3& p) {
    if (p.y < kBase - 0.1) {
        return 0.0;
    }
    double d = surface(p);
    if (d > 0.2) {
        return 0.0;
    }
    const double rise = riseAt(p);
    // The finer cauliflower, smaller than the grid holds, at the surface only: two
    // scales of small knobs with sharp creases between them, rougher here than
    // there, and most so on the rising towers.
    // Patches of the heap are smooth domes with no fine texture at all, so that
    // the knobs read by their shape and light and not as an even mottling.
    if (std::abs(d) < 0.07) {
        const double rough = 0.1 + 1.5 * smoothstep(0.38, 0.7,
                                                    noise::fbm3(p.x * 1.1 + 7.0, p.y * 1.1,
                                                                p.z * 1.1, kSeed + 83, 2));
        if (rough > 0.12) {
            const double knobs =
                0.35 - noise::turbulence3(p.x * 11.0, p.y * 11.0, p.z * 11.0, kSeed + 82, 1);
            d += rough * (0.03 + 0.012 * rise) * knobs;
        }
    }
    const double inside = smoothstep(-0.004, 0.018, -d);
    // Low on the body, where the cloud mixes with the dry air around it, a thin,
    // ragged margin; higher up the rising cloud keeps a crisp edge where the sun
    // falls on it, but on the sides turned from the sun a faint, thin fringe of
    // evaporating cloud softens its outline against the sky.
    const double outside = smoothstep(0.12, 0.0, d) * (1.0 - inside);
    double margin = 0.0;
    double fringe = 0.0;
    if (outside > 0.0) {
        constexpr double h = 0.04;
        const double towardsSun = (surface(p + kSun * h) - surface(p - kSun * h)) / (2.0 * h);
        const double wisps =
            smoothstep(0.5, 0.75, noise::fbm3(p.x * 7.0, p.y * 7.0, p.z * 7.0, kSeed + 62, 3));
        fringe = outside * wisps * smoothstep(0.0, 0.6, -towardsSun);
        margin = smoothstep(0.1, 0.0, d) * (1.0 - inside) * smoothstep(0.35, 0.05, rise) * wisps;
    }
    const double density = kDensity * inside + 2.0 * margin + 4.0 * fringe;
    if (p.y > kBase + 0.3) {
        return density;
    }
    // The base: flat and level, each lobe cut off where the air condenses.
    // Level, but not ruled: it sags and rises a little over the heap's width.
    const double level = kBase + 0.03 * noise::fbm(p.x * 2.5, p.z * 2.5, kSeed + 66, 3) +
                         0.1 * (noise::fbm(p.x * 0.6, p.z * 0.6, kSeed + 69, 2) - 0.5);
    // Under the base, now and then a ragged shred where the rising air condenses.
    const double ragged = smoothstep(0.48, 0.72, noise::fbm(p.x * 1.3, p.z * 1.3, kSeed + 68, 3));
    const double tatters = noise::fbm3(p.x * 9.0, p.y * 9.0, p.z * 9.0, kSeed + 85, 2);
    const double base =
        smoothstep(level - 0.02 - 0.12 * ragged, level + 0.06, p.y + 0.1 * (tatters - 0.5));
    return density * base;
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
    {-6.0, 12.5, 1.2, 1.3},
    {4.6, 13.5, 1.1, 1.1},
    {-2.4, 17.0, 1.0, 0.9},
    {8.5, 18.0, 1.3, 1.0},
    {1.2, 22.0, 1.4, 1.2},
    // Lesser heaps whose tops just show under the near heap's base, so that the
    // hazy strip below it is broken and not one even band.
    {-1.0, 15.0, 0.8, 1.2},
    {-3.4, 14.0, 0.9, 1.2},
    {5.2, 17.0, 0.9, 1.45},
    {1.4, 13.0, 0.5, 0.95},
    {2.4, 16.0, 0.7, 1.3},
    {0.4, 19.5, 1.0, 1.55},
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

// Deep blue overhead, paler and hazier towards the horizon, deepest a quarter
// turn from the sun; faint, broad drifts of haze make the blue a little milkier
// here and there.
Rgb skyAt(Vec3 ray) {
    const double elevation = elevationOf(ray);
    const Rgb zenith{0.01, 0.032, 0.15};
    const Rgb horizon{0.3, 0.42, 0.66};
    Rgb c = mix(zenith, horizon, std::exp(-elevation / 0.3));
    c = mix(c, Rgb{0.44, 0.53, 0.72}, 0.6 * std::exp(-elevation / 0.1));
    const double across = 1.0 - std::abs(dot(ray, kSun));
    c = c * (1.0 - 0.25 * across * across);
    // Drifts of haze, broad and faint, stretched along the horizon.
    const double azimuth = std::atan2(ray.x, ray.z);
    const double drift = noise::fbm(azimuth * 2.2, elevation * 5.5, kSeed + 97, 3) - 0.5;
    const double milk = std::clamp(0.05 + 0.2 * drift, 0.0, 1.0) * std::exp(-elevation / 0.5);
    c = mix(c, Rgb{0.34, 0.43, 0.62}, milk);
    // High up, a few faint trails of thin haze drift across the blue, too thin
    // to make out as cloud, so that the sky is not one clean gradient.
    const double u = azimuth * 0.8 + elevation * 0.6;
    const double v = elevation * 0.8 - azimuth * 0.6;
    const double trail = noise::fbm(u * 2.0, v * 3.2, kSeed + 96, 3);
    c = mix(c, Rgb{0.3, 0.38, 0.58},
            0.11 * smoothstep(0.45, 0.8, trail) * (1.0 - std::exp(-elevation / 0.2)));
    // Nor is the blue itself even: broad patches of it are a little deeper or
    // paler than the rest.
    const double patches = noise::fbm(azimuth * 3.5, elevation * 4.0, kSeed + 30, 2) - 0.5;
    c = c * (1.0 + 0.16 * patches);
    // Towards the sun the sky is paler and brighter, over a broad part of it.
    const double toSun = angleBetween(ray, kSun);
    return c + Rgb{0.1, 0.11, 0.13} * std::exp(-toSun / 0.5) +
           Rgb{0.025, 0.03, 0.04} * std::exp(-toSun / 1.2);
}

}  // namespace

Scene cumulusScene(PhotoSize size) {
    // Seen from a rise 300 m up: the heap's base lies just above the bottom edge,
    // over a strip of hazy sky where the tops of farther heaps show.
    const SkyView view{.size = size, .pitch = 0.43, .tanHalfWidth = std::tan(0.46)};
    constexpr double kEye = 0.3;
    const std::vector<Cluster> heap = buildHeap();
    const Vec3 low{-3.0, kBase - 0.1, 4.6};
    const Vec3 high{4.6, 5.0, 7.6};
    auto surface = std::make_shared<const SampledVolume>(
        low, high, 0.03, [&heap](const Vec3& p) { return surfaceDistance(heap, p); });
    // The shadows the heap casts on itself over long distances, found once on a
    // coarser grid: how much of its body lies between each point and the sun.
    constexpr double kNearShadow = 0.3;  // km, marched finely at every sample
    auto farShadow =
        std::make_shared<const SampledVolume>(low, high, 0.06, [surface, low, high](const Vec3& p) {
            double depth = 0.0;
            double along = 0.0;
            for (int k = 0; k < 80; ++k) {
                const Vec3 q = p + kSun * along;
                if (q.y > high.y || q.x < low.x || q.z > high.z) {
                    break;
                }
                const double clear = (*surface)(q);
                const double ds = std::clamp(clear - 0.03, 0.04, 0.3);
                depth += bodyExtinction(*surface, q + kSun * (0.5 * ds)) * ds;
                along += ds;
            }
            return depth;
        });
    // Dense droplets: the sun's light goes little way in, so the shade is lit
    // mostly by the blue sky overhead, and only light rounds of scattering fill
    // its smaller hollows; the base sees only the dim ground.
    const SkyLight light{.sun = kSun,
                         .sunlight = {8.4, 8.1, 7.5},
                         .ambientAbove = {0.15, 0.25, 0.54},
                         .ambientBelow = {0.08, 0.1, 0.135},
                         .forward = 0.6,
                         .backShare = 0.2,
                         .rescattered = 0.18,
                         .diffused = 0.04};
    const CloudVolume cloud{
        .extinction = [surface](const Vec3& p) { return extinction(*surface, p); },
        .low = low,
        .high = high,
        .steps = 240,
        .lightReach = kNearShadow,
        .lightSteps = 4,
        .farShadow = [farShadow](const Vec3& p) { return (*farShadow)(p); },
        .clearance = [surface](const Vec3& p) { return 0.9 * ((*surface)(p)-0.22); },
        .openness =
            [surface](const Vec3& p) {
                // How much the surface bulges around the point: the mean distance to
                // it a little way off on every side, less that at the point itself,
                // which on a flat face is nil.
                // Taken at two sizes, for the swellings and for the fine billows on them.
                const SampledVolume& s = *surface;
                const double here = s(p);
                const auto bulge = [&](double h) {
                    const double around = s(p + Vec3{h, 0.0, 0.0}) + s(p - Vec3{h, 0.0, 0.0}) +
                                          s(p + Vec3{0.0, h, 0.0}) + s(p - Vec3{0.0, h, 0.0}) +
                                          s(p + Vec3{0.0, 0.0, h}) + s(p - Vec3{0.0, 0.0, h});
                    return (around / 6.0 - here) / h;
                };
                // The base, under the whole heap, sees neither the sky nor the
                // light of the sunlit towers: only the dim ground, and that
                // unevenly.
                double underneath = 1.0;
                if (p.y < kBase + 0.55) {
                    // Some rolls of the lower body catch more of the light from
                    // the sunlit land than others.
                    const double rolls =
                        noise::fbm3(p.x * 2.8, p.y * 2.8, p.z * 2.8, kSeed + 33, 2);
                    const double dim = 0.04 +
                                       0.12 * noise::fbm(p.x * 0.9, p.z * 0.9, kSeed + 31, 2) +
                                       0.4 * smoothstep(0.35, 0.7, rolls);
                    underneath = dim + (1.0 - dim) * smoothstep(kBase + 0.02, kBase + 0.55, p.y);
                }
                // The clefts between turrets lie deeper in shade than the fine
                // billows on a dome.
                return underneath *
                       std::clamp(1.0 + kBulgeLight * (1.5 * bulge(0.12) + 0.25 * bulge(0.045)),
                                  0.55, 1.9);
            }};
    // The farther heaps are seen through many km of haze, which dulls their sunlit
    // faces to a milky blue-grey not far from the sky's own colour.
    SkyLight farLight = light;
    farLight.sunlight = light.sunlight * 0.55;
    const CloudVolume far{.extinction = distantHeaps,
                          .low = {-10.0, kBase, 9.0},
                          .high = {10.0, kBase + 1.6, 25.0},
                          .steps = 48,
                          .lightReach = 0.6,
                          .lightSteps = 3};
    const Rgb haze = skyAt({0.0, 0.03, 1.0});
    auto picture = photoGrid(
        size,
        [=](double x, double y) {
            const Vec3 ray = view.ray(x, y);
            const CloudLight distant =
                gatherCloud(far, farLight, ray, pointJitter(x, y, kSeed + 76), kEye);
            Rgb behind = overBackground(distant, skyAt(ray), haze, 9.0);
            // Far off along the bottom edge, the top of a low range of hills, half
            // lost in the haze: a darker, uneven line under the heaps.
            const double hills =
                size.h - size.h * kHillsTop *
                             (0.75 * noise::fbm(x * 0.07, 0.0, kSeed + 94, 3) +
                              0.35 * noise::fbm(x * 0.6, 0.0, kSeed + 95, 2) - 0.1);
            // Some stretches of them stand clearer of the haze than others.
            const double clearer = noise::fbm(x * 0.04, 2.0, kSeed + 32, 2);
            behind = mix(behind, mix(Rgb{0.015, 0.022, 0.03}, haze, 0.25 + 0.4 * clearer),
                         smoothstep(hills - 0.4, hills + 0.4, y));
            const CloudLight seen =
                gatherCloud(cloud, light, ray, pointJitter(x, y, kSeed + 64), kEye);
            Rgb c = overBackground(seen, behind, haze, 30.0);
            // Nearer, at either side, the wooded top of a ridge stands up into the
            // picture, darker and less dulled by the haze; in the middle it sinks
            // out of sight.
            const double across = x / size.w;
            const double ridge = size.h * (1.07 - 0.16 * smoothstep(0.3, 0.0, across) -
                                           0.11 * smoothstep(0.8, 1.0, across) -
                                           0.04 * (noise::fbm(x * 0.06, 0.5, kSeed + 35, 3) - 0.5));
            if (y > ridge - 6.0) {
                const Treeline woods{
                    .crown = 2.4, .height = 1.6, .relief = 0.6, .spires = 0.15, .seed = kSeed + 36};
                const double trees = treelineCoverage(x, y, ridge, woods);
                c = mix(c, mix(Rgb{0.01, 0.016, 0.013}, haze, 0.3), trees);
            }
            return develop(c, 1.05);
        },
        2);
    return [picture](double x, double y) {
        // A bright day's print: a gentle S-curve that deepens the blue and the
        // shade and lets the sunlit crowns run to white.
        // Its highlights roll off gently instead of clipping, so that the sunlit
        // domes keep their modelling in the brightest parts.
        const auto punch = [](double v) {
            v += 0.9 * v * (1.0 - v) * (v - 0.45);
            return v < 0.86 ? v : 1.0 - 0.14 * std::exp(-(v - 0.86) / 0.14);
        };
        // The print is not even either: faint blotches a few pixels across, of
        // brightness and of a little colour, and clumps of grain a pixel or two
        // across, as a scanned print of a real sky shows, most in the mid-tones
        // of the blue; and the dye of its blue is not equally rich everywhere.
        const double blotch = noise::fbm(x * 0.14, y * 0.17, kSeed + 90, 3) - 0.5;
        const double tint = noise::fbm(x * 0.09, y * 0.11, kSeed + 91, 2) - 0.5;
        const double clumps = noise::value(x * 0.8, y * 0.8, kSeed + 92) - 0.5;
        const double richness = 0.74 + 0.23 * noise::fbm(x * 0.02, y * 0.03, kSeed + 93, 2);
        // A sharp lens: outlines as crisp as the kind of cloud is, even once the
        // picture is halved, with no more than a faint rim.
        const SampledColour& seen = *picture;
        const Rgb around = (seen(x - kCrisp, y) + seen(x + kCrisp, y) + seen(x, y - kCrisp) +
                            seen(x, y + kCrisp)) *
                           0.25;
        const Rgb here = seen(x, y);
        // Bright sides of an outline are lifted more than dark sides are pressed
        // down, so that the sky keeps no dark line along the cloud; and sunlit
        // outlines are crisper than shaded ones, as the cloud's own edges are.
        const double lum = (here.r + here.g + here.b) / 3.0;
        const double lift = lum > (around.r + around.g + around.b) / 3.0
                                ? kCrispness * (0.15 + 1.0 * lum * lum)
                                : 0.05 * kCrispness;
        const Rgb c = here * (1.0 + lift) + around * (-lift);
        const double mid = 4.0 * c.b * (1.0 - c.b);
        const Rgb p{punch(c.r), punch(c.g), punch(c.b)};
        const double grey = (p.r + p.g + p.b) / 3.0;
        const Rgb dyed = mix(Rgb{grey, grey, grey}, p, std::min(1.0, richness));
        return Rgb{dyed.r * (1.0 + 0.06 * tint * mid), dyed.g, dyed.b * (1.0 - 0.03 * tint * mid)} *
               (1.0 + (0.07 * blotch + 0.05 * clumps) * mid);
    };
}

}  // namespace nefelio::assets
