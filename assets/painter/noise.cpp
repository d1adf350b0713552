/*
 * Two-dimensional lattice noise driven by one integer hash of a cell and a seed, with no shared
 * state between calls. `hash` feeds `hash01`, gradient picking in `corner`, and the feature points
 * of `worley`. `value` and `gradient` blend the four corners of the cell around a point. `fbm` and
 * `valueFbm` stack either kind through `fractalSum`.
 */
#include "assets/painter/noise.h"

#include <cmath>

namespace nefelio::assets::noise {
namespace {

double fade(double t) {
    // Quintic curve 6t^5-15t^4+10t^3: it maps 0 to 0, 0.5 to 0.5 and 1 to 1, with flat slope at
    // both ends, so cell borders show no creases.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Unit gradients at 16 evenly spread angles, so that no library call is needed
// per lattice point.
struct Grad {
    double x;
    double y;
};
constexpr Grad kGradients[16] = {
    {1.0, 0.0},  {0.9238795, 0.3826834},   {0.7071068, 0.7071068},   {0.3826834, 0.9238795},
    {0.0, 1.0},  {-0.3826834, 0.9238795},  {-0.7071068, 0.7071068},  {-0.9238795, 0.3826834},
    {-1.0, 0.0}, {-0.9238795, -0.3826834}, {-0.7071068, -0.7071068}, {-0.3826834, -0.9238795},
    {0.0, -1.0}, {0.3826834, -0.9238795},  {0.7071068, -0.7071068},  {0.9238795, -0.3826834},
};

double corner(int ix, int iy, double fx, double fy, std::uint32_t seed) {
    // Shifting by 28 keeps the hash's top four bits, an index from 0 to 15 into the table.
    const Grad& g = kGradients[hash(ix, iy, seed) >> 28];
    return g.x * fx + g.y * fy;
}

// Each octave is turned by about 37 degrees against the one before.
constexpr double kTurnCos = 0.7986355;
constexpr double kTurnSin = 0.6018150;

}  // namespace

std::uint32_t hash(int x, int y, std::uint32_t seed) {
    // Negative coordinates wrap to large unsigned values, so every cell still gets its own mix.
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double hash01(int x, int y, std::uint32_t seed) {
    // The top 24 bits over 2^24 give a value in [0, 1); at most (2^24-1)/2^24, never 1.
    return static_cast<double>(hash(x, y, seed) >> 8) / 16777216.0;
}

double value(double x, double y, std::uint32_t seed) {
    const double fx0 = std::floor(x);
    const double fy0 = std::floor(y);
    const int ix = static_cast<int>(fx0);
    const int iy = static_cast<int>(fy0);
    // For x = 2.5, fx0 is 2 and u is fade(0.5) = 0.5, an even blend of both columns.
    const double u = fade(x - fx0);
    const double v = fade(y - fy0);
    const double a = lerp(hash01(ix, iy, seed), hash01(ix + 1, iy, seed), u);
    const double b = lerp(hash01(ix, iy + 1, seed), hash01(ix + 1, iy + 1, seed), u);
    return lerp(a, b, v);
}

double gradient(double x, double y, std::uint32_t seed) {
    const double fx0 = std::floor(x);
    const double fy0 = std::floor(y);
    const int ix = static_cast<int>(fx0);
    const int iy = static_cast<int>(fy0);
    const double fx = x - fx0;
    const double fy = y - fy0;
    const double u = fade(fx);
    const double v = fade(fy);
    const double a = lerp(corner(ix, iy, fx, fy, seed), corner(ix + 1, iy, fx - 1.0, fy, seed), u);
    const double b = lerp(corner(ix, iy + 1, fx, fy - 1.0, seed),
                          corner(ix + 1, iy + 1, fx - 1.0, fy - 1.0, seed), u);
    // Unit gradients give about plus or minus 0.71 at most; times 1.41 that widens to roughly plus
    // or minus 1, and the result is 0 on every lattice point.
    return lerp(a, b, v) * 1.41;
}

namespace {

// How successive layers of a fractal sum differ: a seed step and a shift.
struct LayerSteps {
    std::uint32_t seedStep;
    double shiftX;
    double shiftY;
};

// Sums `octaves` layers of `layer`, each twice as fine and `gain` times as strong as
// the one before, each turned a little and shifted to hide the lattice; normalised
// by the sum of the strengths.
template <class Layer>
double fractalSum(double x, double y, std::uint32_t seed, int octaves, double gain,
                  LayerSteps steps, Layer layer) {
    double sum = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        // Each layer's seed is advanced by i * seedStep, so the octaves draw unrelated lattices.
        sum += amplitude * layer(x, y, seed + static_cast<std::uint32_t>(i) * steps.seedStep);
        norm += amplitude;
        amplitude *= gain;
        // Turning and doubling in one step: the next layer sees coordinates twice as fine, shifted
        // so that no lattice corners line up.
        const double nx = (x * kTurnCos - y * kTurnSin) * 2.0 + steps.shiftX;
        const double ny = (x * kTurnSin + y * kTurnCos) * 2.0 + steps.shiftY;
        x = nx;
        y = ny;
    }
    // With octaves 3 and gain 0.5, norm is 1 + 0.5 + 0.25 = 1.75, so the sum keeps the single
    // layer's range; octaves must be at least 1 for norm to be positive.
    return sum / norm;
}

}  // namespace

double fbm(double x, double y, std::uint32_t seed, int octaves, double gain) {
    // Gradient sums near plus or minus 1 are moved to about 0 to 1, the range `valueFbm` already
    // has.
    return 0.5 + 0.5 * fractalSum(x, y, seed, octaves, gain, {101u, 17.31, -9.73}, gradient);
}

double valueFbm(double x, double y, std::uint32_t seed, int octaves, double gain) {
    return fractalSum(x, y, seed, octaves, gain, {131u, 5.17, 11.9}, value);
}

Cells worley(double x, double y, std::uint32_t seed, double jitter) {
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    // Both distances start far beyond any neighbour, so the first point checked becomes f1.
    Cells cells{1e9, 1e9, 0};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = ix + dx;
            const int cy = iy + dy;
            const std::uint32_t h = hash(cx, cy, seed);
            // Low 16 bits place the point across, high 16 bits up; jitter 1 spreads it over the
            // whole cell, jitter 0 keeps it at the centre.
            const double px = cx + 0.5 + jitter * (static_cast<double>(h & 0xFFFF) / 65535.0 - 0.5);
            const double py = cy + 0.5 + jitter * (static_cast<double>(h >> 16) / 65535.0 - 0.5);
            const double d = std::hypot(x - px, y - py);
            if (d < cells.f1) {
                // A new nearest point pushes the old nearest down to second place; `nearest` keeps
                // the winning cell's hash.
                cells.f2 = cells.f1;
                cells.f1 = d;
                cells.nearest = h;
            } else if (d < cells.f2) {
                cells.f2 = d;
            }
        }
    }
    return cells;
}

}  // namespace nefelio::assets::noise
