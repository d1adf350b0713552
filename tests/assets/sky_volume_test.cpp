// The light gathered through a cloud, and the grid the photographs' skies are
// computed on.
#include "assets/painter/kit/sky_volume.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nefelio::assets {
namespace {

// A slab of even cloud from 1 to 2 km up, dimming light by `sigma` per km.
CloudVolume slab(double sigma) {
    CloudVolume cloud{
        [sigma](const Vec3&) { return sigma; }, {-100.0, 1.0, -100.0}, {100.0, 2.0, 100.0}};
    cloud.farthest = 1000.0;
    return cloud;
}

const SkyLight kNoon{.sun = {0.0, 1.0, 0.0},
                     .sunlight = {1.0, 1.0, 1.0},
                     .ambientAbove = {0.2, 0.2, 0.2},
                     .ambientBelow = {0.1, 0.1, 0.1}};

TEST(GatherCloud, WhatShowsThroughAnEvenSlabFallsOffAsItsDepthSays) {
    // Straight up the slab is 1 km deep; at 30 degrees the line of sight crosses 2 km.
    for (const auto& [ray, depth] : {std::pair{Vec3{0.0, 1.0, 0.0}, 1.0},
                                     std::pair{normalised({0.0, 0.5, std::sqrt(0.75)}), 2.0}}) {
        const CloudLight seen = gatherCloud(slab(0.7), kNoon, ray, 0.5);
        EXPECT_NEAR(seen.transmittance, std::exp(-0.7 * depth), 1e-6) << depth;
        EXPECT_GT(seen.light.r, 0.0);
    }
}

TEST(GatherCloud, ALineOfSightThatMissesTheCloudGathersNothing) {
    // Level and downwards lines never reach a slab above the eye; nor does one that
    // passes beside a box.
    CloudVolume beside = slab(5.0);
    beside.low = {10.0, 1.0, -1.0};
    beside.high = {12.0, 2.0, 1.0};
    for (const auto& [cloud, ray] : {std::pair{slab(5.0), Vec3{0.0, 0.0, 1.0}},
                                     std::pair{slab(5.0), normalised({0.0, -0.2, 1.0})},
                                     std::pair{beside, Vec3{0.0, 1.0, 0.0}}}) {
        const CloudLight seen = gatherCloud(cloud, kNoon, ray, 0.5);
        EXPECT_EQ(seen.transmittance, 1.0);
        EXPECT_EQ(seen.light.r, 0.0);
    }
}

TEST(GatherCloud, CloudInTheSunsShadowIsDarker) {
    // The same slab, lit through 3 km more of cloud above it.
    CloudVolume thick = slab(2.0);
    thick.high.y = 5.0;
    thick.lightReach = 4.0;
    thick.extinction = [](const Vec3& p) { return p.y < 2.0 ? 2.0 : 3.0; };
    thick.steps = 200;
    CloudVolume thin = slab(2.0);
    thin.steps = 200;
    // Only the lowest kilometre is seen: the first few tenths make the picture.
    const Vec3 up{0.0, 1.0, 0.0};
    EXPECT_LT(gatherCloud(thick, kNoon, up, 0.5).light.r,
              0.5 * gatherCloud(thin, kNoon, up, 0.5).light.r);
}

TEST(GatherCloud, TellsTheSunsPartOfTheLightFromTheSkys) {
    // Lit by the sun alone, all the light is the sun's; by the sky alone, none of it.
    SkyLight sunOnly = kNoon;
    sunOnly.ambientAbove = sunOnly.ambientBelow = {};
    SkyLight skyOnly = kNoon;
    skyOnly.sunlight = {};
    const Vec3 up{0.0, 1.0, 0.0};
    const CloudLight bySun = gatherCloud(slab(2.0), sunOnly, up, 0.5);
    EXPECT_GT(bySun.sunlit.r, 0.0);
    EXPECT_NEAR(bySun.sunlit.r, bySun.light.r, 1e-12);
    const CloudLight bySky = gatherCloud(slab(2.0), skyOnly, up, 0.5);
    EXPECT_GT(bySky.light.r, 0.0);
    EXPECT_EQ(bySky.sunlit.r, 0.0);
    // Lit by both, the parts add up to what each gives alone.
    const CloudLight both = gatherCloud(slab(2.0), kNoon, up, 0.5);
    EXPECT_NEAR(both.sunlit.r, bySun.light.r, 1e-12);
    EXPECT_NEAR(both.light.r, bySun.light.r + bySky.light.r, 1e-12);
}

TEST(GatherCloud, LightDiffusingThroughAThickCloudHalvesAsItsDepthDoubles) {
    // The underside of a dense cloud 2 or 4 km thick, lit by the sun straight
    // above: through a hundred or two hundred of optical depth, light that goes
    // straight through is all but gone, while light that diffuses through falls off
    // only in proportion to the depth.
    SkyLight sunOnly = kNoon;
    sunOnly.ambientAbove = sunOnly.ambientBelow = {};
    const auto underside = [](double thickness, const SkyLight& light) {
        CloudVolume cloud = slab(50.0);
        cloud.high.y = 1.0 + thickness;
        cloud.lightReach = thickness + 1.0;
        cloud.lightSteps = 40;
        cloud.steps = 2000;
        return gatherCloud(cloud, light, {0.0, 1.0, 0.0}, 0.5).light.r;
    };
    EXPECT_LT(underside(4.0, sunOnly), 1e-3 * underside(2.0, sunOnly));
    SkyLight diffusing = sunOnly;
    diffusing.diffused = 0.05;
    const double ratio = underside(2.0, diffusing) / underside(4.0, diffusing);
    EXPECT_GT(ratio, 1.6);
    EXPECT_LT(ratio, 2.2);
}

TEST(GatherCloud, StridingThroughClearAirGathersWhatEvenStepsDo) {
    // A thin sheet of cloud from 1.5 to 1.6 km up in a box from 1 to 3 km: with its
    // distance from the sheet as the clearance, a line of sight skips the clear air
    // above and below it and still samples the sheet where even steps would.
    CloudVolume sheet = slab(0.0);
    sheet.high.y = 3.0;
    sheet.steps = 400;
    sheet.extinction = [](const Vec3& p) {
        return p.y > 1.5 && p.y < 1.6 ? 4.0 + std::sin(20.0 * p.x) : 0.0;
    };
    CloudVolume striding = sheet;
    striding.clearance = [](const Vec3& p) { return std::max(1.5 - p.y, p.y - 1.6); };
    for (const Vec3 ray : {Vec3{0.0, 1.0, 0.0}, normalised({0.3, 0.6, 0.7})}) {
        const CloudLight even = gatherCloud(sheet, kNoon, ray, 0.37);
        const CloudLight strided = gatherCloud(striding, kNoon, ray, 0.37);
        EXPECT_LT(even.transmittance, 0.9);
        EXPECT_DOUBLE_EQ(strided.transmittance, even.transmittance);
        EXPECT_DOUBLE_EQ(strided.light.r, even.light.r);
        EXPECT_DOUBLE_EQ(strided.distance, even.distance);
    }
}

TEST(GatherCloud, AShadowCastFromBeyondTheSearchDarkensTheSunsPartOnly) {
    // The same slab, with cloud beyond the reach of the search for shadows standing
    // between it and the sun: the sun's light dims, the sky's stays as it was.
    CloudVolume shaded = slab(2.0);
    shaded.farShadow = [](const Vec3&) { return 1.5; };
    const Vec3 up{0.0, 1.0, 0.0};
    const CloudLight open = gatherCloud(slab(2.0), kNoon, up, 0.5);
    const CloudLight dim = gatherCloud(shaded, kNoon, up, 0.5);
    EXPECT_LT(dim.sunlit.r, 0.5 * open.sunlit.r);
    EXPECT_NEAR(dim.light.r - dim.sunlit.r, open.light.r - open.sunlit.r, 1e-12);
    // Nothing in the way beyond the reach: nothing changes.
    CloudVolume clear = slab(2.0);
    clear.farShadow = [](const Vec3&) { return 0.0; };
    EXPECT_DOUBLE_EQ(gatherCloud(clear, kNoon, up, 0.5).light.r, open.light.r);
}

TEST(GatherCloud, OpennessScalesTheLightFromAllAroundButNotTheSunsDirectLight) {
    // In a crease half as open, the sky's light and the light diffused through the
    // cloud halve; the sun's light that comes straight in does not change. Seen from
    // below a dense slab lit from above, the sun's light comes only by diffusion:
    // none of it gets straight through a kilometre of cloud.
    SkyLight skyOnly = kNoon;
    skyOnly.sunlight = {};
    SkyLight diffusedOnly = kNoon;
    diffusedOnly.ambientAbove = diffusedOnly.ambientBelow = {};
    diffusedOnly.forward = 0.0;
    diffusedOnly.rescattered = 0.0;
    diffusedOnly.diffused = 0.3;
    CloudVolume deep = slab(50.0);
    deep.steps = 400;
    CloudVolume crease = deep;
    crease.openness = [](const Vec3&) { return 0.5; };
    const Vec3 up{0.0, 1.0, 0.0};
    for (const SkyLight& light : {skyOnly, diffusedOnly}) {
        EXPECT_NEAR(gatherCloud(crease, light, up, 0.5).light.r,
                    0.5 * gatherCloud(deep, light, up, 0.5).light.r, 1e-9);
    }
    SkyLight directOnly = kNoon;
    directOnly.ambientAbove = directOnly.ambientBelow = {};
    EXPECT_DOUBLE_EQ(gatherCloud(crease, directOnly, up, 0.5).light.r,
                     gatherCloud(deep, directOnly, up, 0.5).light.r);
}

TEST(PhotoGrid, HoldsOneValueAtTheMiddleOfEach2xPixel) {
    // Read back at the middle of a 2x pixel, the grid gives that point's own value,
    // unblurred by its neighbours.
    const PhotoSize size{20.0, 10.0};
    const auto field = [](double x, double y) {
        return Rgb{x, y, std::sin(7.0 * x) * std::cos(5.0 * y)};
    };
    const auto grid = photoGrid(size, field);
    for (const auto& [i, j] :
         {std::pair{0, 0}, std::pair{1, 0}, std::pair{17, 9}, std::pair{39, 19}}) {
        const double x = (i + 0.5) / 2.0;
        const double y = (j + 0.5) / 2.0;
        const Rgb value = (*grid)(x, y);
        EXPECT_NEAR(value.r, x, 1e-5);
        EXPECT_NEAR(value.g, y, 1e-5);
        EXPECT_NEAR(value.b, field(x, y).b, 1e-5) << i << "," << j;
    }
}

TEST(PhotoGrid, WithSeveralSamplesHoldsTheMeanOverTheWhole2xPixel) {
    // Two by two points a quarter of the 2x pixel in from its middle: for a square,
    // the mean lies above the value at the middle by the square of that offset.
    const PhotoSize size{20.0, 10.0};
    const auto grid = photoGrid(
        size,
        [](double x, double y) {
            return Rgb{x * x, y * y, x * y};
        },
        2);
    const double x = 3.25;
    const double y = 6.75;
    const Rgb value = (*grid)(x, y);
    EXPECT_NEAR(value.r, x * x + 0.125 * 0.125, 1e-5);
    EXPECT_NEAR(value.g, y * y + 0.125 * 0.125, 1e-5);
    EXPECT_NEAR(value.b, x * y, 1e-5);
}

TEST(Develop, IsMonotonicAndNeverLeavesTheDisplayRange) {
    double before = -1.0;
    for (double v : {0.0, 0.01, 0.1, 0.5, 1.0, 4.0, 100.0}) {
        const double c = develop({v, v, v}, 1.0).r;
        EXPECT_GT(c, before) << v;
        EXPECT_GE(c, 0.0);
        EXPECT_LE(c, 1.0);
        before = c;
    }
    EXPECT_EQ(develop({-1.0, -1.0, -1.0}, 1.0).r, 0.0);
}

}  // namespace
}  // namespace nefelio::assets
