// What the six cloud photographs share: the colour-function type they are painted
// with, soft (antialiased) edges, a cloud layer seen in perspective from below,
// hill lines and treelines seen against the sky.
//
// Positions are in 1x pixels from the photograph's top-left corner inside the frame.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "assets/painter/noise.h"
#include "assets/painter/shading.h"

namespace nefelio::assets {

// The photograph's size inside the frame, in 1x pixels.
struct PhotoSize {
    double w;
    double h;
};

// A photograph's colour at a point.
using Scene = std::function<Rgb(double x, double y)>;

// A costly field computed once on a fine grid over the photograph (and `margin`
// pixels beyond it) and read back with bilinear interpolation, for scenes that
// read it many times per point: surface normals, shadows cast towards the sun.
class SampledField {
  public:
    SampledField(PhotoSize size, double cellsPerPixel, double margin,
                 const std::function<double(double x, double y)>& field);
    double operator()(double x, double y) const;

  private:
    double cellsPerPixel_;
    double margin_;
    int columns_;
    int rows_;
    std::vector<float> values_;
};

// How much of a shape covers a point `signedDistance` from its outline (negative
// inside): a soft step `softness` wide on either side, so that outlines stay
// smooth at both scales, as a lens draws them.
inline double edgeCoverage(double signedDistance, double softness = 0.45) {
    return smoothstep(softness, -softness, signedDistance);
}

// The distance to the nearest point of `cells`, rounded off where two cells meet
// over `roundness`, so that neighbours run together without a crease.
double mergedCells(const noise::Cells& cells, double roundness);

// A bell of height 1 at `centre`, `width` wide (one standard width to either side).
inline double bell(double x, double centre, double width) {
    const double t = (x - centre) / width;
    return std::exp(-t * t);
}

// A point of a horizontal cloud layer seen from below. Towards `horizonY` the layer
// recedes: its features shrink by `shrink` (1 at the top edge, 0 at the horizon).
// `across` and `along` are layer coordinates, in pixels of the top edge.
struct DeckPoint {
    double across;
    double along;
    double shrink;
};
DeckPoint deckPoint(double x, double y, double centreX, double horizonY);

// A drawn-out wisp of cloud: a dense head from which a frayed, fibrous tail
// trails, bending along a parabola and curling at its end into a hook. Positions
// and lengths are fractions of the photograph's width and height.
struct Streak {
    double x;
    double y;
    double angle;    // the tail's direction, radians; 0 = to the right, negative = upwards
    double length;   // fraction of the width
    double width;    // pixels across the head
    double bend;     // sideways drift along the tail, per pixel squared
    double hook;     // extra curl over the last third
    double density;  // how opaque the head is
    double fibres;   // how fine the fibres are: stripes per pixel across the streak
    std::uint32_t seed;
};

// The cloud density of `streak` at (x, y), 0 outside it.
double streakDensity(const Streak& streak, double x, double y, PhotoSize size);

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

}  // namespace nefelio::assets
