// What the six cloud photographs share: the colour-function type they are painted
// with, soft (antialiased) edges, hill lines and treelines seen against the sky.
//
// Positions are in 1x pixels from the photograph's top-left corner inside the frame.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

#include "assets/painter/kit/noise.h"
#include "assets/painter/kit/shading.h"

namespace nefelio::assets {

// A photograph's colour at a point.
using Scene = std::function<Rgb(double x, double y)>;

// How much of a shape covers a point `signedDistance` from its outline (negative
// inside): a soft step `softness` wide on either side, so that outlines stay
// smooth at both scales, as a lens draws them.
inline double edgeCoverage(double signedDistance, double softness = 0.45) {
    return smoothstep(softness, -softness, signedDistance);
}

// How much of the 2x pixel around (x, y) a shape covers, from its signed distance
// at nine points spread over the pixel, since leaves and twigs are finer than it;
// `softness` as for edgeCoverage.
template <typename Distance>
double pixelCoverage(double x, double y, const Distance& distance, double softness) {
    double sum = 0.0;
    for (const double dx : {-0.167, 0.0, 0.167}) {
        for (const double dy : {-0.167, 0.0, 0.167}) {
            sum += edgeCoverage(distance(x + dx, y + dy), softness);
        }
    }
    return sum / 9.0;
}

// A bell of height 1 at `centre`, `width` wide (one standard width to either side).
inline double bell(double x, double centre, double width) {
    const double t = (x - centre) / width;
    return std::exp(-t * t);
}

// A hill line: the height of the skyline at `x`, `baseY` on average, rising and
// falling by up to about `relief`, with features some `wavelength` pixels apart.
double hillLine(double x, double baseY, double relief, double wavelength, std::uint32_t seed);

// A treeline seen against the sky: crowns of varied width and height that
// overlap into one irregular canopy mass, rising in groups and sinking in gaps,
// with now and then a pointed top; its outline frays into leaves and twigs.
struct Treeline {
    double crown;   // mean crown width, pixels
    double height;  // mean canopy height above the ground, pixels
    double relief;  // how much the height swells and sinks along the line, 0 to 1
    double spires;  // share of crowns with a pointed top, 0 to 1
    std::uint32_t seed;
};

// Signed distance (negative inside, in pixels, measured upwards) from (x, y) to
// the canopy of `line` and the ground beneath it, whose height at x is `groundY`.
double treelineDistance(double x, double y, double groundY, const Treeline& line);

// How much of the 2x pixel around (x, y) the canopy of `line` covers: the mean
// of nine points spread over it, since leaves and twigs are finer than a pixel.
double treelineCoverage(double x, double y, double groundY, const Treeline& line);

// How much of the 2x pixel around (x, y) two treelines cover together: a line of
// woods on the ground at `groundY` and the taller crowns that rise above it in
// groups, on the ground at `tallGroundY`.
double woodsCoverage(double x, double y, double groundY, const Treeline& woods, double tallGroundY,
                     const Treeline& tall);

}  // namespace nefelio::assets
