// Clouds as volumes of scattering droplets or ice, seen from the ground and lit by
// the sun and the sky, the way a camera records them: light is added up along each
// line of sight in linear units, then developed into picture colours with a film
// curve.
//
// Positions are in kilometres (Vec3); the viewer stands at the origin.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "assets/painter/kit/shading.h"
#include "assets/painter/kit/vec3.h"

namespace nefelio::assets {

// The size of the picture a sky is rendered for (a photograph inside its frame),
// in 1x pixels.
struct PhotoSize {
    double w;
    double h;
};

// A camera on the ground, level from side to side and tilted up by `pitch`.
struct SkyView {
    PhotoSize size;
    double pitch;         // radians above the horizon at the middle of the picture
    double tanHalfWidth;  // the tangent of half the field of view across the picture

    // The line of sight through picture point (x, y), a unit vector.
    Vec3 ray(double x, double y) const;
    // The picture row where the sky `elevation` radians above the horizon appears in
    // the middle column.
    double rowAt(double elevation) const;
};

// The light falling on the clouds. Scenes build it with designated initialisers,
// so that each number says what it is; what they leave out keeps its default.
struct SkyLight {
    Vec3 sun;                  // unit vector towards the sun
    Rgb sunlight;              // the sun's light where it enters the cloud
    Rgb ambientAbove;          // the sky's light on the upper parts of a cloud
    Rgb ambientBelow;          // the light from the ground and the low sky on its underside
    double forward = 0.6;      // how strongly droplets scatter light onwards (0 to 1)
    double backShare = 0.2;    // the share of light scattered back towards the sun
    double rescattered = 0.5;  // how much of each round of scattering comes out in the next
    // In a thick cloud, light scattered over and over diffuses like heat: what
    // reaches a point falls off slowly with the depth of cloud in front of it, not
    // exponentially. This share of the sunlight comes that way, evenly in all
    // directions; 0 leaves it out.
    double diffused = 0.0;
};

// A cloud: how much it dims light per kilometre at each point (its extinction),
// and the box it lies in, outside which it has none. The box may reach far to the
// sides for a layer; lines of sight are followed no further than `farthest`.
struct CloudVolume {
    std::function<double(const Vec3&)> extinction;
    Vec3 low;   // the box's lower corner
    Vec3 high;  // its upper corner
    double farthest = 60.0;
    int steps = 48;           // samples along a line of sight through the box
    double lightReach = 1.0;  // how far towards the sun shadows are looked for, km
    int lightSteps = 5;
    // Optional, for a cloud that casts shadows farther than `lightReach`: the optical
    // depth from a point towards the sun, computed once by the scene (on a coarse
    // grid, say). It is added from where the search for shadows ends.
    std::function<double(const Vec3&)> farShadow;
    // Optional: how far from a point there is surely no cloud (km), so that a line of
    // sight strides through clear air instead of sampling it; the samples it does
    // take fall where they would otherwise.
    std::function<double(const Vec3&)> clearance;
    // Optional: how open a point is to the light that comes from all around it, the
    // sky's and what diffuses through the cloud: 1 on an even surface, less in a
    // crease between billows, more on a small knob that stands out.
    std::function<double(const Vec3&)> openness;
};

// What a line of sight gathers from a cloud: the light it scatters towards the
// eye, and of that the part the sun gave (the rest is the sky's), how much of
// what lies behind still shows through, and how far away the cloud's light
// comes from on average (for the haze in front of it).
struct CloudLight {
    Rgb light;
    Rgb sunlit;
    double transmittance = 1.0;
    double distance = 0.0;
};

// Follows the line of sight `ray` from the viewer's eye at `eyeHeight` through
// `cloud`; `jitter` in [0, 1) shifts the samples along it, to turn banding into
// fine grain.
CloudLight gatherCloud(const CloudVolume& cloud, const SkyLight& light, Vec3 ray, double jitter,
                       double eyeHeight = 0.002);

// Lays `cloud` over `behind` with haze in front of it: the farther its light comes
// from, the more it takes on `haze`, as `visibility` (km) says.
Rgb overBackground(const CloudLight& cloud, Rgb behind, Rgb haze, double visibility);

// A light reading in linear units made into picture colours: times `exposure`,
// through a film curve that rolls off the highlights, into display values.
Rgb develop(Rgb linear, double exposure);

// A colour field computed once on a grid over the photograph (`cellsPerPixel` per
// picture unit, `margin` units beyond its edges) on every core, read back with
// bilinear interpolation.
class SampledColour {
  public:
    SampledColour(PhotoSize size, double cellsPerPixel, double margin,
                  const std::function<Rgb(double x, double y)>& field);
    Rgb operator()(double x, double y) const;

  private:
    double cellsPerPixel_;
    double margin_;
    int columns_;
    int rows_;
    std::vector<Rgb> values_;
};

// A photograph's sky computed once, one value at the middle of each pixel of the
// 2x picture: the 2x picture shows the values as they are, the 1x picture the mean
// of each two by two (see paintCloudPhoto), so neither is blurred by resampling.
// With `samplesPerSide` above 1, each value is the mean of that many points by
// that many spread over its pixel, for skies whose fine, bright edges or sharp
// outlines would otherwise show steps.
std::shared_ptr<const SampledColour> photoGrid(PhotoSize size,
                                               const std::function<Rgb(double x, double y)>& field,
                                               int samplesPerSide = 1);

// A costly field in space computed once on a grid over the box from `low` to `high`
// (`cell` km apart), on every core, and read back with trilinear interpolation;
// beyond the box it takes the value at the nearest side.
class SampledVolume {
  public:
    SampledVolume(Vec3 low, Vec3 high, double cell,
                  const std::function<double(const Vec3&)>& field);
    double operator()(const Vec3& p) const;

  private:
    Vec3 low_;
    double cell_;
    int nx_;
    int ny_;
    int nz_;
    std::vector<float> values_;
};

// Runs `row(j)` for j from 0 to `rows` - 1, shared out among the cores in turn.
void forEachRowInParallel(int rows, const std::function<void(int)>& row);

// A number in [0, 1) that differs from picture point to picture point, for jitter.
double pointJitter(double x, double y, std::uint32_t seed);

}  // namespace nefelio::assets
