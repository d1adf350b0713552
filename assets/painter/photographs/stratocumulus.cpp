// Stratocumulus seen from below on a bright, hazy day: a low layer of broad,
// rounded grey masses in rows across the view, each thick and dark in its middle
// and thin and pale towards its rim, where the light of the pale grey-white sky
// above comes through; between them run narrow gaps and veins of that sky. Each
// mass is lumpy underneath, lighter on the side towards the sun, high on the left
// above the frame, and darker on the side away from it. Overhead the masses are
// large; by perspective they flatten and crowd together towards the horizon,
// where the gaps close and the layer greys into the haze. Near the bottom black
// trees stand against it: a ragged line of bushes and low crowns, out of which
// rise a few trees of their own kinds, a broad crown, a spire, a bare tree with
// its twigs against the sky.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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
constexpr std::uint32_t kSeed = 700;

constexpr double kBase = 0.9;         // the height of the layer's base above the eye, km
constexpr double kDepth = 0.45;       // how far the thickest masses reach above it, km
constexpr double kAcross = 0.72;      // km between the masses along a row
constexpr double kAlong = 0.55;       // km between the rows
constexpr double kRowTurn = 0.22;     // how far the rows are turned from straight across, radians
constexpr double kFarthest = 60.0;    // km; beyond, only haze
constexpr double kVisibility = 35.0;  // how far the haze lets the eye see, km

// Towards the sun, high on the left, a little ahead.
const Vec3 kSun = normalised({-0.55, 0.78, 0.3});

// The larger of a and b, rounded off over `k` where they are close, so that two
// puffs of one mass run together without a crease.
double smoothMax(double a, double b, double k) {
    const double h = clamp01(0.5 + 0.5 * (b - a) / k);
    return a + (b - a) * h + k * h * (1.0 - h);
}

// The layer over one ground point: how thick it is there (0 in a gap, about 1 in
// the thickest cores).
double thicknessAt(double x, double z) {
    const double cosTurn = std::cos(kRowTurn);
    const double sinTurn = std::sin(kRowTurn);
    const double u0 = x * cosTurn + z * sinTurn;
    const double v0 = -x * sinTurn + z * cosTurn;
    // The rows bend, and the masses in them crowd or spread, each misshapen.
    const double u = u0 + 0.6 * (fbm(u0 * 0.35, v0 * 0.35, kSeed + 1, 3) - 0.5) +
                     0.45 * (fbm(u0 * 1.8, v0 * 1.8, kSeed + 3, 2) - 0.5);
    const double v = v0 + 0.5 * (fbm(u0 * 0.35 + 5.1, v0 * 0.35, kSeed + 2, 3) - 0.5) +
                     0.3 * (fbm(u0 * 1.8 + 3.3, v0 * 1.8, kSeed + 15, 2) - 0.5);
    // Broad stretches where the masses are fuller and run together, and others
    // where they shrink apart.
    const double cover = fbm(u0 * 0.12, v0 * 0.12, kSeed + 4, 2) - 0.5;

    // The masses, in rows that are each shifted along themselves by their own
    // amount: each heaped of a few rounded puffs, of its own size and thickness.
    double best = -10.0;
    double second = -10.0;
    double bestStrength = 0.0;
    double secondStrength = 0.0;
    const int row = static_cast<int>(std::floor(v / kAlong));
    for (int j = row - 1; j <= row + 1; ++j) {
        const double shift = 3.7 * hash01(j, 11, kSeed);
        const int column = static_cast<int>(std::floor(u / kAcross + shift));
        for (int i = column - 1; i <= column + 1; ++i) {
            const double cu = (i + 0.5 + 0.55 * (hash01(i, j, kSeed + 5) - 0.5) - shift) * kAcross;
            const double cv = (j + 0.5 + 0.45 * (hash01(i, j, kSeed + 6) - 0.5)) * kAlong;
            const double size = hash01(i, j, kSeed + 7);
            const double rx = kAcross * (0.36 + 0.3 * size);
            const double ry = kAlong * (0.45 + 0.3 * hash01(i, j, kSeed + 8)) * (0.8 + 0.4 * size);
            double p = -10.0;
            const int puffs = 3 + static_cast<int>(2.0 * hash01(i, j, kSeed + 14));
            for (int k = 0; k < puffs; ++k) {
                const std::uint32_t puffSeed = kSeed + 20 + 4 * k;
                const double pu = cu + rx * 0.9 * (hash01(i, j, puffSeed) - 0.5);
                const double pv = cv + ry * 0.7 * (hash01(i, j, puffSeed + 1) - 0.5);
                const double r = 0.55 + 0.35 * hash01(i, j, puffSeed + 2);
                const double du = (u - pu) / (rx * r);
                const double dv = (v - pv) / (ry * r);
                p = smoothMax(p, 1.0 - (du * du + dv * dv), 0.25);
            }
            const double strength = 0.5 + 0.5 * hash01(i, j, kSeed + 9);
            if (p > best) {
                second = best;
                secondStrength = bestStrength;
                best = p;
                bestStrength = strength;
            } else if (p > second) {
                second = p;
                secondStrength = strength;
            }
        }
    }
    // Outlines frayed into lobes and wisps.
    const double fray = 0.8 * (fbm(u * 2.8, v * 2.8, kSeed + 10, 3) - 0.5) +
                        0.35 * (fbm(u * 9.0, v * 9.0, kSeed + 11, 3) - 0.5);
    const double reach = best + 0.4 * cover + fray;
    if (reach <= 0.0) {
        return 0.0;
    }
    // Where two masses meet they run together over a thinner vein, and their
    // thicknesses blend across it.
    const double apart = smoothstep(0.0, 0.25, best - second);
    const double strength = secondStrength + (bestStrength - secondStrength) * (0.5 + 0.5 * apart);
    // The underside is lumpy: soft knobs hanging from it.
    const noise::Cells knobs = noise::worley(u * 4.0, v * 5.0, kSeed + 12, 0.9);
    const double knob = 1.0 - smoothstep(0.1, 0.75, knobs.f1);
    // Thick in the middle, thinning softly to nothing at the rim.
    const double body = std::pow(smoothstep(0.0, 0.8, reach), 1.3);
    const double lumps = fbm(u * 5.0, v * 6.0, kSeed + 13, 4) - 0.5;
    return strength * body * (0.45 + 0.55 * apart) * (0.65 + 0.5 * knob + 0.9 * lumps);
}

// The light of the pale sky above the layer along `ray`: grey-white, a touch
// bluer high up, brighter towards the sun.
Rgb skyAt(Vec3 ray) {
    const double elevation = elevationOf(ray);
    const double towardsSun = dot(ray, kSun);
    const Rgb base = mix(Rgb{0.66, 0.7, 0.78}, Rgb{0.8, 0.8, 0.78}, std::exp(-elevation / 0.3));
    return base * (1.0 + 0.35 * std::exp((towardsSun - 1.0) / 0.12));
}

// What the eye sees along `ray`: the base of the layer, lit through from above.
// Towards the horizon, where the line of sight runs long and low through the
// layer, the sides of the masses beyond close the gaps.
Rgb layerAt(Vec3 ray) {
    const Rgb sky = skyAt(ray);
    const Rgb haze = skyAt({0.0, 0.03, 1.0});
    if (ray.y < 0.012) {
        return haze;
    }
    const double t = kBase / ray.y;
    const double x = ray.x * t;
    const double z = ray.z * t;
    const double elevation = elevationOf(ray);
    double thick = thicknessAt(x, z);
    const double closing = std::exp(-elevation / 0.1);
    thick += (0.55 - thick) * closing * smoothstep(0.0, 0.2, thick + 0.25 * closing);
    if (thick <= 0.0) {
        return sky;
    }
    const double cover = smoothstep(0.0, 0.05, thick);
    // The sun's light comes in from its side: a mass is lighter on the side
    // towards the sun and darker on the far side, behind its own thickness.
    const double sunGround = std::hypot(kSun.x, kSun.z);
    const double sunward = thicknessAt(x + kSun.x / sunGround * 0.2, z + kSun.z / sunGround * 0.2);
    const double depth = 0.65 * thick + 0.35 * sunward;
    const double through = std::exp(-3.5 * std::pow(depth, 0.75));
    // Thin rims near the sun shine a little brighter than the sky beside them.
    const double rim = smoothstep(0.0, 0.06, thick) * smoothstep(0.3, 0.05, depth) *
                       std::exp((dot(ray, kSun) - 1.0) / 0.2);
    // The light from above, and a little from the ground below; shade is a touch
    // bluer than the light.
    Rgb cloud =
        (sky * (1.05 * (through + 0.25 * rim)) + Rgb{0.02, 0.021, 0.024}) * Rgb{0.97, 0.99, 1.03};
    cloud = mix(haze, cloud, std::exp(-t / kVisibility));
    return mix(sky, cloud, cover);
}

// The trees near the camera, as clumps of leaves (discs) and as branches and
// twigs (segments), sorted into narrow columns of the picture so that a point
// looks only at those that can reach it.
struct Clump {
    double x;
    double y;
    double r;
};

struct Twig {
    double ax;
    double ay;
    double bx;
    double by;
    double halfWidth;
};

// A conifer: a narrow spire of drooping boughs.
struct Spire {
    double x;
    double top;
    double width;
};

class Grove {
  public:
    static constexpr double kColumn = 4.0;  // pixels
    static constexpr double kReach = 3.5;   // how far beyond a clump its sprigs may reach

    explicit Grove(double width) : columns_(static_cast<int>(width / kColumn) + 3) {
        clumpsIn_.resize(columns_);
        twigsIn_.resize(columns_);
    }

    void add(const Clump& c) {
        highest_ = std::min(highest_, c.y - c.r - kReach);
        for (int k = column(c.x - c.r - kReach); k <= column(c.x + c.r + kReach); ++k) {
            clumpsIn_[k].push_back(c);
        }
    }

    void add(const Twig& t) {
        highest_ = std::min(highest_, std::min(t.ay, t.by) - 1.0);
        const double left = std::min(t.ax, t.bx) - t.halfWidth - 1.0;
        const double right = std::max(t.ax, t.bx) + t.halfWidth + 1.0;
        for (int k = column(left); k <= column(right); ++k) {
            twigsIn_[k].push_back(t);
        }
    }

    void add(const Spire& s) {
        highest_ = std::min(highest_, s.top - 2.0);
        spires_.push_back(s);
    }

    // How high the grove reaches, pixels from the top.
    double highest() const { return highest_; }

    // Signed distance (pixels, negative inside) to the nearest leaves, twigs or
    // boughs, with the outline of the leaves frayed into sprigs.
    double distance(double x, double y) const {
        const int k = column(x);
        double leaves = 1e9;
        for (const Clump& c : clumpsIn_[k]) {
            leaves = std::min(leaves, std::hypot(x - c.x, y - c.y) - c.r);
        }
        for (const Spire& s : spires_) {
            if (std::abs(x - s.x) < s.width && y > s.top - 2.0) {
                // Boughs in uneven tiers, wider towards the foot.
                const double below = y - s.top;
                const double tiers = 0.55 + 0.9 * fbm(s.x * 3.1, below * 0.45, kSeed + 33, 2);
                const double half = std::min(s.width * 0.5, 0.3 + below * 0.15) * tiers;
                leaves = std::min(leaves, std::max(std::abs(x - s.x) - half, s.top - y));
            }
        }
        if (leaves < kReach) {
            const double edge = smoothstep(-3.0, 0.5, leaves);
            const double clumps = fbm(x * 0.8, y * 0.8, kSeed + 30, 2) - 0.5;
            const double sprigs = fbm(x * 2.4, y * 2.4, kSeed + 31, 2) - 0.5;
            leaves += edge * (2.6 * clumps + 1.4 * sprigs);
        }
        double d = leaves;
        for (const Twig& t : twigsIn_[k]) {
            const double vx = t.bx - t.ax;
            const double vy = t.by - t.ay;
            const double along =
                clamp01(((x - t.ax) * vx + (y - t.ay) * vy) / (vx * vx + vy * vy + 1e-9));
            d = std::min(d, std::hypot(x - t.ax - along * vx, y - t.ay - along * vy) - t.halfWidth);
        }
        return d;
    }

  private:
    int column(double x) const {
        return std::clamp(static_cast<int>(std::floor(x / kColumn)) + 1, 0, columns_ - 1);
    }

    int columns_;
    double highest_ = 1e9;
    std::vector<std::vector<Clump>> clumpsIn_;
    std::vector<std::vector<Twig>> twigsIn_;
    std::vector<Spire> spires_;
};

// A crown heaped of clumps of leaves within the ellipse about (x, y), fuller in
// the middle, lumpier at its rim, with sky showing through here and there.
void heapCrown(Grove& grove, double x, double y, double rx, double ry, int clumps,
               std::uint32_t seed) {
    grove.add(Clump{x, y + ry * 0.15, std::min(rx, ry) * 0.6});
    for (int c = 0; c < clumps; ++c) {
        const double a = 2.0 * 3.14159265 * hash01(c, 1, seed);
        const double reach = std::sqrt(hash01(c, 2, seed));
        const double r = (0.28 + 0.27 * hash01(c, 3, seed)) * std::min(rx, ry);
        grove.add(Clump{x + std::cos(a) * (rx - r) * reach, y + std::sin(a) * (ry - r) * reach, r});
    }
}

// Branches from (x, y) at `angle` (radians from straight up), `length` long,
// forking `depth` more times, the last forks into twigs.
void branch(Grove& grove, double x, double y, double angle, double length, double halfWidth,
            int depth, std::uint32_t seed, int& counter) {
    const int id = counter++;
    const double ex = x + std::sin(angle) * length;
    const double ey = y - std::cos(angle) * length;
    grove.add(Twig{x, y, ex, ey, halfWidth});
    if (depth == 0) {
        return;
    }
    const int forks = hash01(id, 4, seed) < 0.4 ? 3 : 2;
    for (int f = 0; f < forks; ++f) {
        const double spread = (f - 0.5 * (forks - 1)) * (0.5 + 0.4 * hash01(id, 5 + f, seed));
        // Limbs spread out, twigs turn back towards the light above.
        const double turn =
            angle * (depth > 3 ? 1.0 : 0.7) + spread + 0.35 * (hash01(id, 9 + f, seed) - 0.5);
        const double shorter = 0.6 + 0.25 * hash01(id, 12 + f, seed);
        branch(grove, ex, ey, turn, length * shorter, std::max(0.07, halfWidth * 0.6), depth - 1,
               seed, counter);
    }
}

Grove plantGrove(PhotoSize size) {
    Grove grove(size.w);
    const double bottom = size.h;
    // A line of bushes and low crowns of every size along the bottom, now
    // overlapping, now apart with sky between them.
    double x = -8.0;
    for (int i = 0; x < size.w + 8.0; ++i) {
        const std::uint32_t seed = kSeed + 100 + i;
        const double w = 4.0 + 11.0 * std::pow(hash01(i, 0, kSeed + 50), 1.6);
        const double swell = 10.0 * (fbm(x * 0.035, 0.7, kSeed + 51, 2) - 0.5);
        const double rx = w * 0.5;
        const double ry = rx * (0.8 + 0.5 * hash01(i, 3, kSeed + 50));
        // Some stand on the ground, some on the bushes in front of them.
        const double height =
            std::clamp(5.0 + 8.0 * hash01(i, 1, kSeed + 50) + swell, 3.0, 2.0 * ry + 3.0);
        heapCrown(grove, x + rx, bottom - height + ry, rx, ry, 4 + static_cast<int>(w / 1.5), seed);
        x += w * (0.45 + 0.6 * hash01(i, 2, kSeed + 50));
    }
    // Undergrowth along the foot.
    for (double u = -4.0; u < size.w + 4.0; u += 2.5) {
        grove.add(Clump{u, bottom + 1.5, 3.2 + 1.5 * fbm(u * 0.3, 1.9, kSeed + 52, 2)});
    }
    // A few trees that rise above the line, each its own: a great broad crown on
    // the left, a spire, a bare tree, a smaller crown on the right.
    heapCrown(grove, size.w * 0.19, bottom - 19.0, 13.5, 13.0, 22, kSeed + 60);
    heapCrown(grove, size.w * 0.25, bottom - 27.0, 7.0, 5.5, 7, kSeed + 61);
    heapCrown(grove, size.w * 0.87, bottom - 14.0, 8.0, 8.5, 11, kSeed + 62);
    grove.add(Spire{size.w * 0.47, bottom - 24.0, 6.0});
    grove.add(Spire{size.w * 0.965, bottom - 15.0, 4.5});
    int counter = 0;
    const double trunkFoot = bottom + 2.0;
    const double fork = bottom - 12.0;
    const double treeX = size.w * 0.67;
    grove.add(Twig{treeX, trunkFoot, treeX + 0.8, fork, 0.9});
    // Its limbs of uneven length, the longest leaning away from its neighbours.
    const double limbs[4][2] = {{-0.85, 6.0}, {-0.3, 8.5}, {0.2, 7.0}, {0.7, 5.0}};
    for (int limb = 0; limb < 4; ++limb) {
        const double angle = limbs[limb][0] + 0.2 * (hash01(limb, 0, kSeed + 70) - 0.5);
        branch(grove, treeX + 0.8, fork, angle, limbs[limb][1], 0.55, 5, kSeed + 71 + limb,
               counter);
    }
    return grove;
}

}  // namespace

Scene stratocumulusScene(PhotoSize size) {
    const SkyView view{.size = size, .pitch = 0.3, .tanHalfWidth = std::tan(0.5)};
    auto picture = photoGrid(
        size,
        [=](double x, double y) {
            const Vec3 ray = view.ray(x, y);
            if (std::getenv("SC_DEBUG") != nullptr) {
                const double t =
                    ray.y > 0.01 ? thicknessAt(ray.x / ray.y * kBase, ray.z / ray.y * kBase) : 0.0;
                if (std::getenv("SC_DEBUG")[0] == '2') {
                    return develop(layerAt(ray), 1.0);
                }
                return Rgb{1.0 - t, 1.0 - t, 1.0 - t};
            }
            return develop(layerAt(ray), 1.0);
        },
        2);
    auto grove = std::make_shared<const Grove>(plantGrove(size));
    return [picture, grove](double x, double y) {
        const Rgb c = (*picture)(x, y);
        if (y < grove->highest()) {
            return c;
        }
        // Not quite black: a little of the sky's light on the leaves.
        const Rgb leaves =
            mix(hexRgb(0x060708), hexRgb(0x191C1E), fbm(x * 0.5, y * 0.5, kSeed + 17, 3));
        const double covered = pixelCoverage(
            x, y, [&](double px, double py) { return grove->distance(px, py); }, 0.3);
        return mix(c, leaves, covered);
    };
}

}  // namespace nefelio::assets
