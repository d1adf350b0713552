// Seeded, deterministic noise for the painted textures: value noise, gradient
// noise, their fractal sums and cellular (Worley) noise. All functions are pure:
// the same arguments give the same result on every run.
#pragma once

#include <cstdint>

namespace nefelio::assets::noise {

// A well-mixed 32-bit hash of a lattice point and a seed.
std::uint32_t hash(int x, int y, std::uint32_t seed);

// A hash mapped to [0, 1).
double hash01(int x, int y, std::uint32_t seed);

// Smoothly interpolated random values on the integer lattice, in [0, 1].
double value(double x, double y, std::uint32_t seed);

// Gradient noise on the integer lattice, roughly in [-1, 1], zero at lattice points.
double gradient(double x, double y, std::uint32_t seed);

// Fractal sum of `octaves` layers of gradient noise, each twice as fine and half as
// strong as the one before (each layer turned a little to hide the lattice),
// mapped to roughly [0, 1] around 0.5.
double fbm(double x, double y, std::uint32_t seed, int octaves, double gain = 0.5);

// Fractal sum of value noise, in [0, 1].
double valueFbm(double x, double y, std::uint32_t seed, int octaves, double gain = 0.5);

// Distances to the nearest and second nearest of the jittered points, one per
// lattice cell, and a hash of the nearest point's cell.
struct Cells {
    double f1;
    double f2;
    std::uint32_t nearest;
};
Cells worley(double x, double y, std::uint32_t seed, double jitter = 0.9);

// Gradient noise in space, roughly in [-1, 1], zero at lattice points.
double gradient3(double x, double y, double z, std::uint32_t seed);

// Fractal sum of gradient noise in space, mapped to roughly [0, 1] around 0.5.
double fbm3(double x, double y, double z, std::uint32_t seed, int octaves, double gain = 0.5);

// Fractal sum of the magnitude of gradient noise in space, in [0, 1]: zero along
// creases, between which it swells into rounded billows.
double turbulence3(double x, double y, double z, std::uint32_t seed, int octaves,
                   double gain = 0.5);

}  // namespace nefelio::assets::noise
