// Stratocumulus seen from below on a grey, hazy day: a low layer of broad grey
// masses in rows across the view that mostly touch and run together, each thick
// and dark in its middle and thinner towards its rim, where more of the light of
// the pale grey-white veil above comes through; between them run narrow,
// irregular gaps and veins of that sky, and their rims fray into fibres. The
// masses are lumpy underneath, lighter on the side towards the sun, high on the
// left above the frame, and darker on the side away from it, and the veil lets
// through more light in some places than in others. Overhead the masses are
// large; by perspective they flatten and crowd together towards the horizon,
// where the gaps close and the layer greys into the haze. Near the bottom black
// trees stand against it on ground that rises a little to the right: a ragged
// line of bushes and low trees, out of which rise a broad tree and a taller one,
// their crowns ragged at every scale, with sky showing through.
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

// The base of this picture's noise seeds: each of its seeds is kSeed plus an offset.
constexpr std::uint32_t kSeed = 700;

constexpr double kBase = 0.9;  // the height of the layer's base above the eye, km
// The masses' own unit of length, km: the spacing of the masses and the sizes of
// their lumps and fibres are reckoned in it.
constexpr double kMassUnit = 2.2;
constexpr double kAcross = 0.72;      // units between the masses along a row
constexpr double kAlong = 0.55;       // units between the rows
constexpr double kRowTurn = 0.22;     // how far the rows are turned from straight across, radians
constexpr double kVisibility = 28.0;  // how far the haze lets the eye see, km

// Towards the sun, high on the left, a little ahead.
const Vec3 kSun = normalised({-0.55, 0.78, 0.3});

// The larger of a and b, rounded off over `k` where they are close, so that two
// puffs of one mass run together without a crease.
double smoothMax(double a, double b, double k) {
    const double h = clamp01(0.5 + 0.5 * (b - a) / k);
    return a + (b - a) * h + k * h * (1.0 - h);
}

// The nearest masses to a point, and how far into each it lies.
struct Nearest {
    double best = -10.0;  // how far into the mass it lies most deeply in: 1 at its middle,
                          // 0 at its rim
    double second = -10.0;
    double bestStrength = 0.0;
    double secondStrength = 0.0;
    double beyond = 0.0;  // how far beyond the middle of that mass it lies, away from the eye

    void offer(double p, double strength, double farther) {
        if (p > best) {
            second = best;
            secondStrength = bestStrength;
            best = p;
            bestStrength = strength;
            beyond = farther;
        } else if (p > second) {
            second = p;
            secondStrength = strength;
        }
    }
};

// Masses some `across` units apart in rows `along` units apart, each row shifted along
// itself by its own amount; each mass heaped of a few rounded puffs, of its own
// size and thickness. `penalty` shrinks them all.
void findMasses(double u, double v, double across, double along, double penalty, std::uint32_t seed,
                Nearest& nearest) {
    const int row = static_cast<int>(std::floor(v / along));
    for (int j = row - 1; j <= row + 1; ++j) {
        const double shift = 3.7 * hash01(j, 11, seed);
        const int column = static_cast<int>(std::floor(u / across + shift));
        for (int i = column - 1; i <= column + 1; ++i) {
            const double cu = (i + 0.5 + 0.55 * (hash01(i, j, seed + 5) - 0.5) - shift) * across;
            const double cv = (j + 0.5 + 0.45 * (hash01(i, j, seed + 6) - 0.5)) * along;
            const double size = hash01(i, j, seed + 7);
            const double rx = across * (0.3 + 0.45 * size);
            const double ry = along * (0.45 + 0.3 * hash01(i, j, seed + 8)) * (0.8 + 0.4 * size);
            double p = -10.0;
            const int puffs = 2 + static_cast<int>(5.0 * hash01(i, j, seed + 14));
            for (int k = 0; k < puffs; ++k) {
                const std::uint32_t puffSeed = seed + 20 + 4 * k;
                const double pu = cu + rx * 1.1 * (hash01(i, j, puffSeed) - 0.5);
                const double pv = cv + ry * 0.8 * (hash01(i, j, puffSeed + 1) - 0.5);
                const double r = 0.35 + 0.65 * hash01(i, j, puffSeed + 2);
                const double du = (u - pu) / (rx * r);
                const double dv = (v - pv) / (ry * r);
                p = smoothMax(p, 1.0 - (du * du + dv * dv), 0.25);
            }
            nearest.offer(p - penalty, 0.5 + 0.5 * hash01(i, j, seed + 9), (v - cv) / ry);
        }
    }
}

// The layer over one ground point: how thick it is there (0 in a gap, about 1 in
// the thickest cores).
double thicknessAt(double x, double z) {
    // Far off, the finest detail is smaller than a pixel and only blurs.
    const double fine = std::exp(-std::hypot(x, z) / 5.0);
    // The stretch of the layer that is in view starts a unit to the right.
    x = x / kMassUnit + 1.0;
    z /= kMassUnit;
    const double cosTurn = std::cos(kRowTurn);
    const double sinTurn = std::sin(kRowTurn);
    const double u0 = x * cosTurn + z * sinTurn;
    const double v0 = -x * sinTurn + z * cosTurn;
    // The rows bend, lie closer together in some places than in others, and the
    // masses in them crowd or spread, each misshapen.
    const double u = u0 + 0.3 * (fbm(u0 * 0.35, v0 * 0.35, kSeed + 1, 3) - 0.5) +
                     0.15 * (fbm(u0 * 1.8, v0 * 1.8, kSeed + 3, 2) - 0.5);
    const double v = v0 + 0.25 * (fbm(u0 * 0.35 + 5.1, v0 * 0.35, kSeed + 2, 3) - 0.5) +
                     0.15 * (fbm(u0 * 1.8 + 3.3, v0 * 1.8, kSeed + 15, 2) - 0.5) +
                     0.8 * kAlong * (fbm(v0 * 0.5, 1.3, kSeed + 16, 2) - 0.5);
    // Broad stretches where the masses are fuller and run together, and others
    // where they shrink apart.
    const double cover = fbm(u0 * 0.12, v0 * 0.12, kSeed + 4, 2) - 0.5;
    // In some stretches the masses are broad, in others smaller and more of them.
    const double smaller = smoothstep(0.38, 0.62, fbm(u0 * 0.22, v0 * 0.22, kSeed + 17, 2));
    Nearest nearest;
    findMasses(u, v, kAcross, kAlong, 0.35 * smaller, kSeed, nearest);
    findMasses(u + 17.0, v, kAcross * 0.6, kAlong * 0.65, 0.35 * (1.0 - smaller), kSeed + 200,
               nearest);

    // The underside is lumpy: soft knobs hanging from it, which round the
    // outline into lobes.
    const noise::Cells knobs = noise::worley(u * 4.0, v * 5.0, kSeed + 12, 0.9);
    const double knob = 1.0 - smoothstep(0.1, 0.75, knobs.f1);
    const noise::Cells small = noise::worley(u * 11.0, v * 13.0, kSeed + 25, 0.9);
    const double bump = 1.0 - smoothstep(0.05, 0.8, small.f1);
    // Outlines frayed into wisps.
    const double fray = 0.6 * (fbm(u * 2.8, v * 2.8, kSeed + 10, 3) - 0.5) +
                        0.3 * (fbm(u * 9.0, v * 9.0, kSeed + 11, 3) - 0.5);
    double reach = nearest.best + 0.3 + 0.7 * cover + fray + 0.3 * (knob - 0.5);
    // Towards the rim the cloud thins into fibres and wisps drawn out by the wind.
    const double fibres = fbm(u * 3.5, v * 16.0, kSeed + 26, 3) - 0.5;
    reach += smoothstep(0.5, 0.0, reach) * fine * (0.2 * fibres + 0.12 * (bump - 0.5));
    if (reach <= 0.0) {
        return 0.0;
    }
    // Where two masses meet they run together, over a vein of thinner cloud that
    // is bright in some stretches and all but closed in others; their
    // thicknesses blend across it.
    const double apart = smoothstep(0.0, 0.5, nearest.best - nearest.second + 0.3 * fray);
    const double strength = nearest.secondStrength +
                            (nearest.bestStrength - nearest.secondStrength) * (0.5 + 0.5 * apart);
    const double vein = 0.65 * smoothstep(0.35, 0.7, fbm(u * 1.6, v * 1.6, kSeed + 18, 2));
    // Thin at the rim, more gradually on the far side of a mass, which the eye sees
    // more nearly edge-on; somewhat thicker towards the middle; and lumpy all over
    // underneath, in darker knobs and paler hollows of every size.
    const double rim = smoothstep(0.0, 0.25 + 0.6 * std::max(0.0, nearest.beyond), reach);
    const double dome = std::min(reach, 1.0);
    const double lumps = fbm(u * 5.0, v * 6.0, kSeed + 13, 3) - 0.5;
    const double grain = fbm(u * 14.0, v * 16.0, kSeed + 19, 3) - 0.5 +
                         0.5 * (fbm(u * 32.0, v * 36.0, kSeed + 24, 2) - 0.5) +
                         0.25 * (fbm(u * 30.0, v * 80.0, kSeed + 28, 2) - 0.5);
    return strength * rim * (0.35 + 0.65 * dome) * (1.0 - vein * (1.0 - apart)) *
           std::max(0.0, 0.5 + 0.45 * knob + 0.35 * bump + 0.9 * lumps + 0.6 * fine * grain);
}

// The light of the pale sky above the layer along `ray`: grey-white, a touch
// faintly warm, brighter towards the sun.
Rgb skyAt(Vec3 ray) {
    const double elevation = elevationOf(ray);
    const double towardsSun = dot(ray, kSun);
    const Rgb base = mix(Rgb{0.73, 0.71, 0.67}, Rgb{0.83, 0.8, 0.74}, std::exp(-elevation / 0.3));
    return base * (1.0 + 0.35 * std::exp((towardsSun - 1.0) / 0.12));
}

// What the eye sees along `ray`: the base of the layer, lit through from above.
// Towards the horizon, where the line of sight runs long and low through the
// layer, the sides of the masses beyond close the gaps.
Rgb layerAt(Vec3 ray) {
    const Rgb haze = skyAt({0.0, 0.03, 1.0});
    if (ray.y < 0.012) {
        return haze;
    }
    const double t = kBase / ray.y;
    const double x = ray.x * t;
    const double z = ray.z * t;
    // The veil above is thinner in some places than in others, so that the light
    // it lets through, onto the layer and into the gaps, is uneven.
    const Rgb sky = skyAt(ray) * (0.82 + 0.4 * fbm(x * 0.1, z * 0.12, kSeed + 27, 2));
    const double elevation = elevationOf(ray);
    double thick = thicknessAt(x, z);
    const double closing = std::exp(-elevation / 0.16);
    thick += (0.55 - thick) * closing * smoothstep(0.0, 0.2, thick + 0.25 * closing);
    if (thick <= 0.0) {
        return sky;
    }
    const double cover = smoothstep(0.0, 0.05, thick);
    // The sun's light comes in from its side: a mass is lighter on the side
    // towards the sun and darker on the far side, behind its own thickness.
    const double sunGround = std::hypot(kSun.x, kSun.z);
    const double sunward = thicknessAt(x + kSun.x / sunGround * 0.3, z + kSun.z / sunGround * 0.3);
    const double depth = 0.65 * thick + 0.35 * sunward;
    const double through = std::exp(-depth * (2.1 + 1.4 * depth));
    // Thin rims near the sun shine a little brighter than the sky beside them.
    const double rim = smoothstep(0.0, 0.06, thick) * smoothstep(0.3, 0.05, depth) *
                       std::exp((dot(ray, kSun) - 1.0) / 0.08);
    // The light from above, and a little from the ground below; the thin parts are
    // a little warmer than the thick shade.
    const Rgb tint = mix(Rgb{1.04, 1.0, 0.95}, Rgb{1.0, 0.99, 0.98}, smoothstep(0.1, 0.8, depth));
    Rgb cloud = (sky * (1.05 * (through + 0.25 * rim)) + Rgb{0.02, 0.021, 0.024}) * tint;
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

class Grove {
  public:
    static constexpr double kColumn = 4.0;  // pixels
    static constexpr double kReach = 4.5;   // how far beyond a clump its sprigs may reach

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

    // How high the grove reaches, pixels from the top.
    double highest() const { return highest_; }

    // Signed distance (pixels, negative inside) to the nearest leaves or twigs,
    // with the outline of the leaves frayed into sprigs.
    double distance(double x, double y) const {
        const int k = column(x);
        double leaves = 1e9;
        for (const Clump& c : clumpsIn_[k]) {
            leaves = std::min(leaves, std::hypot(x - c.x, y - c.y) - c.r);
        }
        if (leaves < kReach) {
            // Ragged, with sky showing through holes among the leaves near the
            // edge of a crown.
            // Notches and sprigs of every size break the outline, from clumps of
            // leaves a few pixels across down to single leaves.
            const double edge = smoothstep(-5.0, 0.5, leaves);
            const double clumps = fbm(x * 0.6, y * 0.6, kSeed + 30, 2) - 0.5;
            const double sprigs = fbm(x * 1.4, y * 1.5, kSeed + 31, 2) - 0.5;
            const double twigs = fbm(x * 3.0, y * 3.2, kSeed + 35, 2) - 0.5;
            const double leaf = fbm(x * 6.5, y * 6.5, kSeed + 34, 2) - 0.5;
            leaves += edge * (2.4 * clumps + 2.6 * sprigs + 2.2 * twigs + 1.6 * leaf);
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
};

// A tree: a trunk that forks into limbs, branches and twigs, with clumps of
// leaves at the ends of the finer ones as far as it is in leaf.
struct TreeForm {
    double x;          // its foot, pixels from the left
    double height;     // how high it reaches above its foot, pixels
    double spread;     // how far its limbs lean out, radians
    double leafiness;  // 0 bare to 1 in full leaf
    std::uint32_t seed;
};

// One limb from (x, y) at `angle` (radians from straight up), `length` long, and
// all that grows from it, forking `depth` more times.
void growLimb(Grove& grove, const TreeForm& form, double x, double y, double angle, double length,
              double halfWidth, int depth, int& counter) {
    const int id = counter++;
    const std::uint32_t seed = form.seed;
    // Each limb bends a little as it grows.
    const double bend = 0.35 * (hash01(id, 1, seed) - 0.5);
    const double ex = x + std::sin(angle + bend) * length;
    const double ey = y - std::cos(angle + bend) * length;
    grove.add(Twig{x, y, ex, ey, halfWidth});
    // Small trees and bushes are in leaf down to their lowest limbs.
    if (depth <= (form.height < 20.0 ? 4 : 3) && hash01(id, 2, seed) < form.leafiness) {
        // A spray of leaves: a few small clumps about the branch's end.
        const double leaves = std::clamp(form.height / 22.0, 0.55, 1.3);
        const double r = leaves * (0.6 + 0.9 * hash01(id, 3, seed)) * (1.0 + 0.4 * depth);
        for (int c = 0; c < 3; ++c) {
            const double a = 6.2832 * hash01(id, 14 + c, seed);
            const double off = r * 0.8 * hash01(id, 17 + c, seed);
            grove.add(Clump{ex + std::cos(a) * off, ey + std::sin(a) * off,
                            r * (0.5 + 0.3 * hash01(id, 20 + c, seed))});
        }
    }
    if (depth == 0) {
        return;
    }
    const int forks = hash01(id, 4, seed) < 0.45 ? 3 : 2;
    const double fan = 0.45 + 0.5 * hash01(id, 5, seed);
    for (int f = 0; f < forks; ++f) {
        const double side = (f / (forks - 1.0) - 0.5) * 2.0;
        // Branches fan out, then turn back towards the light above.
        const double turn = angle * 0.75 + side * fan * 0.6 + 0.5 * (hash01(id, 6 + f, seed) - 0.5);
        const double shorter = 0.55 + 0.3 * hash01(id, 10 + f, seed);
        growLimb(grove, form, ex, ey, turn, length * shorter, std::max(0.07, halfWidth * 0.62),
                 depth - 1, counter);
    }
}

void growTree(Grove& grove, const TreeForm& form, double ground) {
    int counter = 0;
    const std::uint32_t seed = form.seed;
    const double lean = 0.12 * (hash01(0, 20, seed) - 0.5);
    const double forkAt = form.height * (0.1 + 0.15 * hash01(0, 21, seed));
    const double forkX = form.x + std::sin(lean) * forkAt;
    const double forkY = ground - forkAt;
    const double trunk = std::clamp(form.height / 30.0, 0.35, 1.1);
    grove.add(Twig{form.x, ground + 2.0, forkX, forkY, trunk});
    const int limbs = 2 + static_cast<int>(3.0 * hash01(0, 22, seed));
    const double reach = (form.height - forkAt) / 2.3;
    for (int l = 0; l < limbs; ++l) {
        // Limbs lean out each its own way and grow each its own length; now and then
        // one has broken off short.
        const double angle = lean + (2.0 * hash01(l, 23, seed) - 1.0) * form.spread;
        const bool broken = hash01(l, 25, seed) < 0.2;
        const double length = reach * (0.6 + 0.6 * hash01(l, 24, seed)) *
                              (1.0 - 0.3 * std::abs(angle) / (form.spread + 0.1)) *
                              (broken ? 0.4 : 1.0);
        growLimb(grove, form, forkX, forkY, angle, length, trunk * 0.7,
                 broken ? 1 : (form.height > 20.0 ? 5 : 4), counter);
    }
}

Grove plantGrove(PhotoSize size) {
    Grove grove(size.w);
    // The ground is not quite level: it rises gently towards the right.
    const auto groundAt = [&size](double x) {
        return size.h + 1.5 - 3.0 * x / size.w - 3.0 * (fbm(x * 0.03, 5.3, kSeed + 53, 2) - 0.5);
    };
    // A line of bushes and low trees along the bottom, each of its own size,
    // now overlapping, now apart with sky between them.
    double x = -6.0;
    for (int i = 0; x < size.w + 6.0; ++i) {
        const double swell = 8.0 * (fbm(x * 0.04, 0.7, kSeed + 51, 2) - 0.5);
        const double height =
            std::max(4.0, 6.0 + 7.0 * std::pow(hash01(i, 1, kSeed + 50), 1.5) + swell);
        // Most are round and dense, some narrow and upright, some thin and open.
        const double form = hash01(i, 4, kSeed + 50);
        const bool narrow = form < 0.2;
        const bool open = form > 0.8;
        growTree(grove,
                 TreeForm{.x = x,
                          .height = narrow ? height * 1.4 : height,
                          .spread = narrow ? 0.25 : 0.5 + 0.6 * hash01(i, 2, kSeed + 50),
                          .leafiness = open ? 0.55 : 0.92,
                          .seed = kSeed + 300 + static_cast<std::uint32_t>(i)},
                 groundAt(x));
        x += height * (0.35 + 0.6 * hash01(i, 3, kSeed + 50));
    }
    // Undergrowth along the foot.
    for (double u = -4.0; u < size.w + 4.0; u += 1.5) {
        grove.add(Clump{u, groundAt(u) + 1.0,
                        3.5 + 3.0 * fbm(u * 0.3, 1.9, kSeed + 52, 2) +
                            4.0 * smoothstep(0.45, 0.75, fbm(u * 0.07, 2.6, kSeed + 54, 2))});
    }
    // Two trees rise above the line: a broad one on the left, a taller one in the
    // middle.
    growTree(
        grove,
        {.x = size.w * 0.2, .height = 21.0, .spread = 0.9, .leafiness = 0.95, .seed = kSeed + 64},
        groundAt(size.w * 0.2));
    growTree(
        grove,
        {.x = size.w * 0.56, .height = 25.0, .spread = 0.4, .leafiness = 0.85, .seed = kSeed + 61},
        groundAt(size.w * 0.56));
    return grove;
}

}  // namespace

Scene stratocumulusScene(PhotoSize size) {
    const SkyView view{.size = size, .pitch = 0.3, .tanHalfWidth = std::tan(0.5)};
    auto picture = photoGrid(
        size,
        [=](double x, double y) {
            const Vec3 ray = view.ray(x, y);
            return develop(layerAt(ray), 1.0);
        },
        2);
    auto grove = std::make_shared<const Grove>(plantGrove(size));
    return [picture, grove](double x, double y) {
        const Rgb c = (*picture)(x, y);
        if (y < grove->highest()) {
            return c;
        }
        const double covered = pixelCoverage(
            x, y, [&](double px, double py) { return grove->distance(px, py); }, 0.3);
        if (covered == 0.0) {
            return c;
        }
        // Not quite black: a little of the sky's light on the leaves.
        const Rgb leaves =
            mix(hexRgb(0x060708), hexRgb(0x191C1E), fbm(x * 0.5, y * 0.5, kSeed + 17, 3));
        return mix(c, leaves, covered);
    };
}

}  // namespace nefelio::assets
