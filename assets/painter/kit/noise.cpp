/*
 * Computes the seeded noise functions from one integer hash of lattice coordinates and seed, which
 * is their only source of randomness. Value noise blends hashed numbers at the four corners around
 * a point, and gradient noise blends dot products with per-corner gradients picked by the hash's
 * top four bits; both ease the blend with fade. The fractal sums pass these layers through shared
 * loops that turn, double and shift the coordinates each octave and divide by the total strength.
 * The spatial versions fold z into the seed and reuse the same hash.
 */
#include "assets/painter/kit/noise.h"

#include <algorithm>
#include <cmath>

namespace nefelio::assets::noise {
namespace {

// Quintic ease 6t^5 - 15t^4 + 10t^3: 0 at t = 0 and 1 at t = 1 with flat first and second
// derivatives at both ends, so cell borders show no creases; t = 0.5 gives 0.125 * (-6 + 10) =
// 0.5.
double fade(double t) {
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
    // Shifting right by 28 keeps the top four bits, an index from 0 to 15, so it always falls
    // inside the sixteen-entry table.
    const Grad& g = kGradients[hash(ix, iy, seed) >> 28];
    return g.x * fx + g.y * fy;
}

// Each octave is turned by about 37 degrees against the one before.
constexpr double kTurnCos = 0.7986355;
constexpr double kTurnSin = 0.6018150;

}  // namespace

// Negative coordinates wrap to large unsigned values, so cells on either side of zero hash apart;
// x is mixed and rotated before y is folded in, and the multiply-xorshift steps after that spread
// each input bit over the whole word.
std::uint32_t hash(int x, int y, std::uint32_t seed) {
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
    // The top 24 bits over 2^24 give at most (2^24 - 1) / 2^24, so 1 is never reached; 24 bits
    // convert to a double exactly.
    return static_cast<double>(hash(x, y, seed) >> 8) / 16777216.0;
}

double value(double x, double y, std::uint32_t seed) {
    const double fx0 = std::floor(x);
    const double fy0 = std::floor(y);
    // Flooring before the cast sends negatives to the lower cell: x = -0.3 gives cell -1 and
    // fraction 0.7, where a bare cast would give cell 0.
    const int ix = static_cast<int>(fx0);
    const int iy = static_cast<int>(fy0);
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
        // Each octave draws from its own seed, seed + i * seedStep, which wraps around in 32 bits.
        sum += amplitude * layer(x, y, seed + static_cast<std::uint32_t>(i) * steps.seedStep);
        norm += amplitude;
        amplitude *= gain;
        // Rotation by the turn angle, then doubling: the point (1, 0) moves to (1.597, 1.204)
        // before the shift is added.
        const double nx = (x * kTurnCos - y * kTurnSin) * 2.0 + steps.shiftX;
        const double ny = (x * kTurnSin + y * kTurnCos) * 2.0 + steps.shiftY;
        x = nx;
        y = ny;
    }
    // With three octaves and gain 0.5, norm is 1 + 0.5 + 0.25 = 1.75, so the result is a weighted
    // mean of the layers; at least one octave is needed, or norm stays 0.
    return sum / norm;
}

}  // namespace

double fbm(double x, double y, std::uint32_t seed, int octaves, double gain) {
    // Gradient layers lie roughly in [-1, 1], so 0.5 + 0.5 v moves the sum to about [0, 1];
    // valueFbm needs no mapping, as value already lies in [0, 1].
    return 0.5 + 0.5 * fractalSum(x, y, seed, octaves, gain, {101u, 17.31, -9.73}, gradient);
}

double valueFbm(double x, double y, std::uint32_t seed, int octaves, double gain) {
    return fractalSum(x, y, seed, octaves, gain, {131u, 5.17, 11.9}, value);
}

Cells worley(double x, double y, std::uint32_t seed, double jitter) {
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    // The 1e9 sentinels lose to any real distance, so the first cell visited always becomes the
    // nearest.
    Cells cells{1e9, 1e9, 0};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = ix + dx;
            const int cy = iy + dy;
            const std::uint32_t h = hash(cx, cy, seed);
            // The low 16 bits offset x and the high 16 bits offset y, each by up to jitter / 2
            // from the cell centre: jitter 0.9 keeps points within 0.45 of it.
            const double px = cx + 0.5 + jitter * (static_cast<double>(h & 0xFFFF) / 65535.0 - 0.5);
            const double py = cy + 0.5 + jitter * (static_cast<double>(h >> 16) / 65535.0 - 0.5);
            const double d = std::hypot(x - px, y - py);
            // A new nearest demotes the old one to second, so f1 <= f2 holds throughout.
            if (d < cells.f1) {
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

namespace {

std::uint32_t hash3(int x, int y, int z, std::uint32_t seed) {
    // z is multiplied and xor-ed into the seed, so each z layer of lattice points hashes as a
    // different 2D lattice.
    return hash(x, y, seed ^ (static_cast<std::uint32_t>(z) * 0x27D4EB2Fu));
}

// The twelve edge directions of a cube, as in improved gradient noise, four of them
// twice, so that a hash's top four bits pick one without a division.
struct Grad3 {
    double x;
    double y;
    double z;
};
constexpr Grad3 kGradients3[16] = {
    {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
    {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}, {1, 1, 0}, {-1, 1, 0}, {0, -1, 1}, {0, -1, -1},
};

double corner3(int ix, int iy, int iz, double fx, double fy, double fz, std::uint32_t seed) {
    const Grad3& g = kGradients3[hash3(ix, iy, iz, seed) >> 28];
    return g.x * fx + g.y * fy + g.z * fz;
}

template <class Layer>
double fractalSum3(double x, double y, double z, std::uint32_t seed, int octaves, double gain,
                   Layer layer) {
    double sum = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * layer(x, y, z, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amplitude;
        amplitude *= gain;
        // Turned about the vertical and shifted, so that layers share no lattice.
        const double nx = (x * kTurnCos - z * kTurnSin) * 2.0 + 17.31;
        const double nz = (x * kTurnSin + z * kTurnCos) * 2.0 - 9.73;
        x = nx;
        // Height is only doubled and shifted, not turned, so the turn stays about the vertical
        // axis.
        y = y * 2.0 + 5.19;
        z = nz;
    }
    return sum / norm;
}

}  // namespace

double gradient3(double x, double y, double z, std::uint32_t seed) {
    const double fx0 = std::floor(x);
    const double fy0 = std::floor(y);
    const double fz0 = std::floor(z);
    const int ix = static_cast<int>(fx0);
    const int iy = static_cast<int>(fy0);
    const int iz = static_cast<int>(fz0);
    const double fx = x - fx0;
    const double fy = y - fy0;
    const double fz = z - fz0;
    const double u = fade(fx);
    const double v = fade(fy);
    const double w = fade(fz);
    // Bilinear blend of the four corners in lattice slice cz, with dz the point's offset from that
    // slice; the result lerps the two slices by w.
    const auto plane = [&](int cz, double dz) {
        const double a = lerp(corner3(ix, iy, cz, fx, fy, dz, seed),
                              corner3(ix + 1, iy, cz, fx - 1.0, fy, dz, seed), u);
        const double b = lerp(corner3(ix, iy + 1, cz, fx, fy - 1.0, dz, seed),
                              corner3(ix + 1, iy + 1, cz, fx - 1.0, fy - 1.0, dz, seed), u);
        return lerp(a, b, v);
    };
    return lerp(plane(iz, fz), plane(iz + 1, fz - 1.0), w);
}

double fbm3(double x, double y, double z, std::uint32_t seed, int octaves, double gain) {
    return 0.5 + 0.5 * fractalSum3(x, y, z, seed, octaves, gain, gradient3);
}

double turbulence3(double x, double y, double z, std::uint32_t seed, int octaves, double gain) {
    return fractalSum3(x, y, z, seed, octaves, gain,
                       [](double a, double b, double c, std::uint32_t s) {
                           // Taking the magnitude folds the negative lobes upward, making zero
                           // crossings into creases; min caps each layer at 1 so the mean stays in
                           // [0, 1].
                           return std::min(1.0, std::abs(gradient3(a, b, c, s)));
                       });
}

}  // namespace nefelio::assets::noise
