// Altostratus at sunset: an even orange-brown sheet of cloud through which the low
// sun shows as a watery disc, burnt out to white by the camera with the sheet about
// it, in a halo that fades through yellow and orange over much of the frame. Away
// from the sun the sheet is thicker and its light duller, a brown going greyer
// towards the top right; it has no lumps or cells, only broad, faint swells and
// long striations drawn out along the wind.
// Below it, a broken layer of low cloud over the horizon: torn wisps near the sun's
// side, at the lower left, glow bright yellow at their thin edges with the light
// they scatter onwards, while those away from it show as dull, darker shreds.
// Along the bottom, the land is a black silhouette: woods, a few tall trees and the
// roofs of a farm with a leafless tree over its yard; on a low rise at the right
// a tall leafless tree reaches up into the sky.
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

// The base of this picture's noise seeds: each of its seeds is kSeed plus an offset
// of its own.
constexpr std::uint32_t kSeed = 400;

constexpr double kSunX = 0.30;  // fraction of the width
constexpr double kSunY = 0.40;  // fraction of the height
constexpr double kBase = 2.8;   // the height of the sheet's base, km
// How strongly the light through the sheet falls where it is thicker.
constexpr double kThinning = 0.6;
// How far the wind's direction, as the sheet's streaks show it, tilts up from
// level towards the right, radians.
constexpr double kWindTilt = 0.12;
// The wind's direction over the ground, radians from straight across the view.
constexpr double kWindAngle = 0.35;

// How thick the sheet is, in units of its optical depth beyond the usual: in all
// (`total`), and in its broad swells and coarse striations alone, which dim the
// sun's glow in soft bars (`uneven`).
struct SheetThickness {
    double total;
    double uneven;
};

// How much thicker than usual the sheet is along the line of sight `ray`, through
// picture point (fx, fy) as fractions of its size. It thickens slowly away from the sun,
// towards the top right; besides that it varies only in broad, faint swells and
// in long striations drawn out along the wind, as such a sheet does, not in
// lumps or cells.
SheetThickness sheetThickness(const Vec3& ray, double fx, double fy) {
    const Vec3 base = ray * (kBase / std::max(ray.y, 0.03));
    const double along = base.x * std::cos(kWindAngle) + base.z * std::sin(kWindAngle);
    const double across = base.z * std::cos(kWindAngle) - base.x * std::sin(kWindAngle);
    const double bend = fbm(along * 0.08, across * 0.12, kSeed + 2, 2) - 0.5;
    const double swells = fbm(base.x * 0.07, base.z * 0.09, kSeed + 3, 2) - 0.5;
    const double striae = fbm(along * 0.06, (across + 1.5 * bend) * 0.45, kSeed + 1, 3) - 0.5;
    const double fibres = fbm(along * 0.2, (across + 1.5 * bend) * 2.0, kSeed + 25, 2) - 0.5;
    // How plainly the striations show differs in broad swathes; far off, towards
    // the horizon, the haze in front of the sheet washes them out.
    const double plain = smoothstep(0.3, 0.65, fbm(base.x * 0.05, base.z * 0.06, kSeed + 4, 2)) *
                         smoothstep(32.0, 5.0, length(base));
    const double away = smoothstep(-0.2, 1.0, fx - 0.7 * fy + 0.1);
    const double variation = swells + (0.55 + 1.5 * plain) * (striae + 0.3 * fibres);
    return {.total = 2.0 * away + variation,
            .uneven = swells + 0.4 * (0.55 + 1.5 * plain) * striae};
}

// The low layer under the veil, seen far off over the horizon: how much of the
// light behind it a line of sight looking `azimuth` across and `elevation` up
// crosses (its optical depth). Torn patches and wisps drawn out along the wind,
// flattened and crowded by the distance towards the horizon, more of them on the
// left; their edges fray out unevenly.
double lowCloudDepth(double azimuth, double elevation) {
    if (elevation > 0.22) {
        return 0.0;
    }
    // Down towards the horizon the layer lies ever farther off: its features,
    // evenly spread over the ground, crowd together as the logarithm of the
    // elevation does.
    const double w = std::log(elevation + 0.012);
    const double warp = fbm(azimuth * 2.5, w * 1.2, kSeed + 19, 3) - 0.5;
    // Nor do they all lie level: each run of them slants a little its own way.
    const double slant = fbm(azimuth * 1.1, w * 0.5, kSeed + 21, 2) - 0.5;
    const double streaks = fbm(azimuth * 3.2 + 1.5 * warp,
                               w * 6.5 + 2.5 * warp + 4.0 * slant * azimuth * 3.0, kSeed + 20, 5) -
                           0.5;
    const double lumps = fbm(azimuth * 7.0 + warp, w * 10.0, kSeed + 30, 3) - 0.5;
    // Here and there the wind has torn holes through them.
    const double holes = smoothstep(0.55, 0.7, fbm(azimuth * 5.0, w * 3.0, kSeed + 40, 3));
    const double patches = fbm(azimuth * 1.8, w * 0.9, kSeed + 24, 3) - 0.5 +
                           0.2 * smoothstep(0.2, -0.45, azimuth) - 0.04;
    // The layer thins out upwards, at a height that wanders.
    const double top = 0.12 + 0.1 * (fbm(azimuth * 2.5, 0.4, kSeed + 32, 3) - 0.5);
    const double upper = smoothstep(top + 0.03, top - 0.04, elevation);
    const double frays = fbm(azimuth * 16.0 + 3.0 * warp, w * 18.0, kSeed + 49, 2) - 0.5;
    const double tatters = fbm(azimuth * 36.0 + 4.0 * warp, w * 32.0, kSeed + 64, 2) - 0.5;
    const double cover =
        patches + 0.85 * streaks + 0.15 * lumps + 0.34 * frays + 0.18 * tatters - 0.1 - 0.3 * holes;
    return 3.0 * upper * smoothstep(-0.08, 0.36, cover) *
           (0.4 + 1.0 * smoothstep(0.15, 0.5, cover));
}

// The sun's light as it comes through the veil, `fromSun` radians from the sun,
// in the units of the sunlight. The disc, dimmed yet far brighter than anything
// else; the aureole the veil's droplets and crystals scatter just aside of it,
// still whitish; and ever wider, ever redder rings of light scattered farther
// aside, the longest-travelled the reddest. Where the sheet is thicker (`spread`
// above 1) it scatters the light wider and dimmer, so that the glow's edge is as
// uneven as the sheet.
// The light scattered close about the sun is drawn out along the wind: it falls
// off as `drawnOut`, the angle from the sun in a frame stretched along the wind;
// the light scattered widest as `reach`, the angle from the sun as the sheet's
// uneven thickness lengthens or shortens it.
Rgb sunThroughVeil(double fromSun, double drawnOut, double reach, double spread) {
    const double disc = 40.0 * smoothstep(0.02, 0.008, fromSun);
    const double aureole = 12.0 / spread * std::exp(-drawnOut / (0.02 * spread));
    const double halo = 2.2 / spread * std::exp(-drawnOut / (0.065 * spread));
    const double glow = 1.4 * std::exp(-reach / 0.24);
    return Rgb{1.0, 0.93, 0.78} * disc + Rgb{1.0, 0.78, 0.3} * aureole +
           Rgb{1.0, 0.42, 0.1} * halo + Rgb{1.0, 0.3, 0.065} * glow;
}

// The camera's sensor saturates abruptly: past a point each colour channel
// records no more, so the brightest parts of the glow burn out into flat white,
// then yellow and orange, with an edge as uneven as the light there.
Rgb clipped(Rgb developed) {
    constexpr double kKnee = 0.8;
    constexpr double kSteepness = 1.7;
    const auto channel = [](double v) {
        return v < kKnee ? v : std::min(1.0, kKnee + (v - kKnee) * kSteepness);
    };
    return {channel(developed.r), channel(developed.g), channel(developed.b)};
}

// Reflections of the sun between the lens's glasses: faint, soft-edged
// polygons of light on the line from the sun through the middle of the frame,
// on its far side, tinted by the lens's coatings.
Rgb lensGhosts(double x, double y, PhotoSize size) {
    struct Ghost {
        double along;   // how far along the line, past the middle, as the sun is before it
        double radius;  // pixels
        Rgb light;
    };
    constexpr double kBlades = 6.0;
    const Ghost ghosts[] = {{0.85, 4.2, Rgb{0.017, 0.022, 0.01}},
                            {0.35, 1.8, Rgb{0.024, 0.016, 0.01}}};
    Rgb sum;
    for (const Ghost& g : ghosts) {
        const double gx = 0.5 * size.w + g.along * (0.5 - kSunX) * size.w;
        const double gy = 0.5 * size.h + g.along * (0.5 - kSunY) * size.h;
        const double dx = x - gx;
        const double dy = y - gy;
        const double polygon = g.radius * (1.0 + 0.06 * std::cos(kBlades * std::atan2(dy, dx)));
        const double r = std::hypot(dx, dy);
        // Brighter towards the rim, as such ghosts often are.
        sum = sum + g.light * (smoothstep(polygon + 1.4, polygon - 1.2, r) *
                               (0.7 + 0.3 * smoothstep(0.0, polygon, r)));
    }
    return sum;
}

// A farm on the skyline: a house with a gabled roof and a chimney and a longer,
// lower barn beside it, seen as one silhouette against the sky.
struct Farm {
    double x;       // the middle of the house, pixels
    double ground;  // the yard's height in the picture

    // Signed distance (negative inside, pixels) from (px, py) to the buildings.
    double distance(double px, double py) const {
        const double house = gable(px - x, py, 3.0, 2.2, 3.0);
        const double chimney = std::max(std::abs(px - x - 1.5) - 0.4, ground - 6.4 - py);
        const double barn = gable(px - x - 7.8, py, 4.4, 2.0, 2.0);
        return std::min({house, chimney, barn});
    }

    // A gabled building `dx` from its middle, `halfWidth` wide on each side, its
    // walls `walls` high under a roof `roof` high.
    double gable(double dx, double py, double halfWidth, double walls, double roof) const {
        const double eaves = ground - walls;
        const double ridge = eaves - roof * (1.0 - std::abs(dx) / halfWidth);
        const double slope = roof / halfWidth;
        return std::max({std::abs(dx) - halfWidth, (ridge - py) / std::sqrt(1.0 + slope * slope),
                         py - ground - 4.0});
    }

    // How much of the 2x pixel around (px, py) the farm covers.
    double coverage(double px, double py) const {
        if (std::abs(px - x - 1.0) > 13.0 || py < ground - 9.0) {
            return 0.0;
        }
        return pixelCoverage(
            px, py, [this](double qx, double qy) { return distance(qx, qy); }, 0.2);
    }
};

// A leafless tree seen against the sky: a short trunk whose leader goes on
// upwards while limbs branch off it to the sides, again and again, into ever
// thinner boughs and twigs, the finest thinner than a pixel, so that the sky
// shows through its crown. No bough grows quite straight: each bends a little
// at its middle.
class BareTree {
  public:
    // A tree about `height` pixels tall on the ground at (x, ground), its trunk
    // `trunk` pixels wide to either side, branching `forks` times.
    BareTree(double x, double ground, double height, double trunk, int forks, std::uint32_t seed)
        : forks_(forks), seed_(seed) {
        grow(x, ground, 0.5 * kPi + 0.16, height * 0.22, trunk, 0, true);
        for (const Bough& b : boughs_) {
            left_ = std::min({left_, b.x0, b.x1});
            right_ = std::max({right_, b.x0, b.x1});
            top_ = std::min({top_, b.y0, b.y1});
            bottom_ = std::max({bottom_, b.y0, b.y1});
        }
        // Each cell of a coarse grid over the tree lists the boughs that pass
        // near it, so that a pixel looks only at those.
        columns_ = static_cast<int>((right_ - left_) / kCell) + 3;
        rows_ = static_cast<int>((bottom_ - top_) / kCell) + 3;
        cells_.resize(static_cast<std::size_t>(columns_ * rows_));
        for (const Bough& b : boughs_) {
            const double reach = b.halfWidth + 0.6;
            const int c0 = cellColumn(std::min(b.x0, b.x1) - reach);
            const int c1 = cellColumn(std::max(b.x0, b.x1) + reach);
            const int r0 = cellRow(std::min(b.y0, b.y1) - reach);
            const int r1 = cellRow(std::max(b.y0, b.y1) + reach);
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) {
                    cells_[static_cast<std::size_t>(r * columns_ + c)].push_back(&b - &boughs_[0]);
                }
            }
        }
    }

    // How much of the 2x pixel around (x, y) the tree covers.
    double coverage(double x, double y) const {
        if (x < left_ - 1.0 || x > right_ + 1.0 || y < top_ - 1.0 || y > bottom_ + 1.0) {
            return 0.0;
        }
        const std::vector<std::size_t>& near =
            cells_[static_cast<std::size_t>(cellRow(y) * columns_ + cellColumn(x))];
        if (near.empty()) {
            return 0.0;
        }
        return pixelCoverage(
            x, y, [this, &near](double qx, double qy) { return distance(near, qx, qy); }, 0.2);
    }

  private:
    static constexpr double kPi = 3.14159265358979;
    static constexpr double kCell = 1.0;

    struct Bough {
        double x0, y0, x1, y1, halfWidth;
    };

    int cellColumn(double x) const {
        return std::clamp(static_cast<int>((x - left_) / kCell) + 1, 0, columns_ - 1);
    }
    int cellRow(double y) const {
        return std::clamp(static_cast<int>((y - top_) / kCell) + 1, 0, rows_ - 1);
    }

    double random(int a, int b) const {
        return noise::hash01(a, static_cast<int>(boughs_.size()) + 131 * b, seed_);
    }

    // Each bough ends where its leader goes on, turned a little aside, and limbs
    // branch off, shorter and thinner (one or two near the trunk, more towards the
    // ends), spread unevenly to either side and turning upwards, towards the light.
    void grow(double x, double y, double angle, double length, double halfWidth, int fork,
              bool leader) {
        const double x1 = x + length * std::cos(angle);
        const double y1 = y - length * std::sin(angle);
        const double bend = 0.3 * length * (random(fork, 1) - 0.5);
        const double mx = 0.5 * (x + x1) + bend * std::sin(angle);
        const double my = 0.5 * (y + y1) + bend * std::cos(angle);
        boughs_.push_back({x, y, mx, my, halfWidth});
        boughs_.push_back({mx, my, x1, y1, halfWidth * 0.88});
        // Past the first forks, now and then a bough has died back or been broken off.
        if (fork == forks_ || (fork >= 3 && !leader && random(fork, 18) < 0.15)) {
            return;
        }
        const double upwards = 0.5 * kPi - angle;
        // Towards their ends the boughs break up into clusters of twigs.
        const int limbs = fork < 3             ? 1 + static_cast<int>(random(fork, 2) * 2.6)
                          : fork >= forks_ - 2 ? 2 + static_cast<int>(random(fork, 2) * 2.6)
                                               : static_cast<int>(random(fork, 2) * 3.4);
        const double side = random(fork, 3) < 0.5 ? -1.0 : 1.0;
        for (int k = 0; k < limbs; ++k) {
            const double turn = (random(fork, 20 + k) < 0.7 ? (k % 2 == 0 ? side : -side) : side) *
                                    (0.3 + 0.9 * random(fork, 4 + k)) +
                                0.3 * upwards;
            grow(x1, y1, angle + turn,
                 length * (0.25 + 0.7 * random(fork, 8 + k) * random(fork, 24 + k) +
                           0.2 * random(fork, 28 + k)),
                 halfWidth * (0.45 + 0.2 * random(fork, 12 + k)), fork + 1, false);
        }
        grow(x1, y1, angle + 1.0 * (random(fork, 16) - 0.5) + 0.1 * upwards,
             length * (0.62 + 0.3 * random(fork, 17)), halfWidth * 0.74, fork + 1, leader);
    }

    double distance(const std::vector<std::size_t>& near, double x, double y) const {
        double d = 1e9;
        for (const std::size_t i : near) {
            const Bough& b = boughs_[i];
            const double ex = b.x1 - b.x0;
            const double ey = b.y1 - b.y0;
            const double t =
                std::clamp(((x - b.x0) * ex + (y - b.y0) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
            d = std::min(d, std::hypot(x - b.x0 - t * ex, y - b.y0 - t * ey) - b.halfWidth);
        }
        return d;
    }

    int forks_;
    std::uint32_t seed_;
    std::vector<Bough> boughs_;
    double left_ = 1e9;
    double right_ = -1e9;
    double top_ = 1e9;
    double bottom_ = -1e9;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<std::size_t>> cells_;
};

}  // namespace

Scene altostratusScene(PhotoSize size) {
    const SkyView view{.size = size, .pitch = 0.25, .tanHalfWidth = std::tan(0.45)};
    const Vec3 sun = view.ray(kSunX * size.w, kSunY * size.h);
    const double sunAzimuth = std::atan2(sun.x, sun.z);
    // The angle one pixel spans, near the middle of the picture.
    const double pixelAngle = 2.0 * view.tanHalfWidth / size.w;
    const Rgb hazeColour{0.16, 0.1, 0.08};
    // What the sheet scatters of the dusk sky above it: a dim, cool grey.
    const Rgb duskSky{0.064, 0.062, 0.07};
    auto picture = photoGrid(size, [=](double x, double y) {
        const Vec3 ray = view.ray(x, y);
        const double fromSun = angleBetween(ray, sun);
        const double azimuth = std::atan2(ray.x, ray.z);
        const double elevation = elevationOf(ray);
        // The sheet's thickness is read where the line of sight meets its base,
        // so that its features lie on it: overhead they are broad, towards the
        // horizon they crowd together and flatten.
        const SheetThickness sheet = sheetThickness(ray, x / size.w, y / size.h);
        // Low down, the line of sight crosses the sheet aslant, through more of it.
        const double thickness = sheet.total + 1.0 * smoothstep(0.2, 0.04, elevation);
        const double through = std::exp(-kThinning * thickness);
        // Where the sheet is thicker the sun's light is scattered a little wider.
        const double spread = std::exp(0.5 * thickness);
        const double across = (x - kSunX * size.w) * pixelAngle;
        const double up = (kSunY * size.h - y) * pixelAngle;
        const double alongWind = across * std::cos(kWindTilt) + up * std::sin(kWindTilt);
        const double acrossWind = up * std::cos(kWindTilt) - across * std::sin(kWindTilt);
        // Nor is the glow round: the sheet's thickness differs from one side of
        // the sun to the other, so that its light reaches farther out in some
        // directions than in others.
        const double bearing = std::atan2(acrossWind, alongWind);
        const double lobes =
            fbm(std::cos(bearing) * 0.7 + 5.0, std::sin(bearing) * 0.7, kSeed + 60, 3) - 0.5;
        const double drawnOut = std::hypot(alongWind / 1.5, acrossWind) * std::exp(-0.6 * lobes);
        const double reach =
            fromSun *
            std::exp(0.8 * (fbm(x * 0.012, y * 0.018, kSeed + 65, 2) - 0.5) - 0.3 * lobes);
        // Where the glow is brightest the sheet's swells and striations dim it
        // unevenly, in soft bars along the wind.
        const Rgb glow = sunThroughVeil(fromSun, drawnOut, reach, spread) *
                         (0.8 * std::exp(-0.65 * sheet.uneven * std::exp(-fromSun / 0.25)));
        // Nor is the sheet's colour even: in broad swathes its light is a little
        // redder or yellower, and more or less of the dusk sky's grey shows,
        // most of all far from the sun.
        const double tint = fbm(x * 0.022, y * 0.03, kSeed + 47, 3) - 0.5;
        const double greyer = fbm(x * 0.018, y * 0.025, kSeed + 48, 2) - 0.5;
        Rgb veilLight =
            glow * through * Rgb{1.0, std::exp(0.6 * tint), std::exp(1.0 * tint)} +
            duskSky * ((1.0 + 0.7 * greyer) * std::exp(-0.5 * thickness) *
                       (0.8 + 0.5 * smoothstep(0.2, 1.0, x / size.w - 0.6 * y / size.h + 0.3)));
        // Far from the sun, in broad parts, the sheet's light is greyer and
        // cooler, the dusk sky above showing through more of its colour.
        const double cooler =
            smoothstep(0.08, 0.6, fromSun) *
            (0.6 + 0.4 * smoothstep(0.35, 0.65, fbm(x * 0.02, y * 0.03, kSeed + 68, 2)));
        const double veilGrey = (veilLight.r + veilLight.g + veilLight.b) / 3.0;
        // Only close about the sun is its colour strong; elsewhere the sheet is
        // a dull brownish grey.
        const double duller = 0.25 * smoothstep(0.03, 0.22, fromSun) + 0.25 * cooler;
        veilLight =
            mix(veilLight, mix(Rgb{1.12, 0.97, 0.84}, Rgb{0.95, 0.97, 1.06}, cooler) * veilGrey,
                duller);
        // Under the far edge of the sheet, low over the horizon, a strip of sky
        // that the sun lights from below it: brightest under the sun.
        // The far edge of the sheet is ragged: the strip widens and narrows.
        const double strip = 0.018 + 0.03 * fbm(azimuth * 6.0, 0.5, kSeed + 37, 3);
        const Rgb lowSky = Rgb{1.0, 0.58, 0.2} *
                           (0.9 * std::exp(-elevation / strip) *
                            (0.12 + 0.88 * std::exp(-std::abs(azimuth - sunAzimuth) / 0.25)));
        // The low wisps, lit from above and behind by what comes through the
        // veil: towards the sun their thin edges glow with the light they
        // scatter onwards, and their thick cores stay dull and dark. The wind
        // draws each out into a softer, trailing edge on its lee side.
        const double depth = 2.0 * (0.7 * lowCloudDepth(azimuth, elevation) +
                                    0.3 * lowCloudDepth(azimuth + 0.012, elevation + 0.002));
        // What shades a point of a wisp is the cloud above it, towards the sun:
        // their tops catch the light, their lower parts lie in their own shade.
        const double above = depth > 0.0 ? 2.0 * lowCloudDepth(azimuth, elevation + 0.009) : 0.0;

        Rgb wispLight;
        if (depth > 0.0) {
            // Their light varies within them too, with the texture of each wisp; the
            // thinnest edges scatter the whitest light, the thicker parts a deeper gold.
            const double texture = fbm(azimuth * 14.0, elevation * 60.0, kSeed + 54, 4) - 0.5;
            const double onwards =
                (0.1 + 50.0 * std::exp(-fromSun / 0.15)) * std::exp(1.6 * texture);
            const double thin = std::exp(-0.6 * depth);
            wispLight = Rgb{1.0, 0.2 + 0.12 * thin, 0.02 + 0.03 * thin} *
                            (onwards * (1.0 - std::exp(-depth)) *
                             (0.25 * std::exp(-1.1 * depth) + 0.75 * std::exp(-1.2 * above))) +
                        hazeColour * (0.4 * (1.0 - std::exp(-depth)));
        }
        const Rgb flare = lensGhosts(x, y, size);
        return clipped(develop((veilLight + lowSky) * std::exp(-depth) + wispLight + flare, 0.6));
    });
    const double horizon = view.rowAt(0.0);
    const Farm farm{.x = 0.6 * size.w, .ground = horizon + 1.2};
    const auto bareTree =
        std::make_shared<const BareTree>(0.86 * size.w, horizon - 1.0, 52.0, 1.3, 7, kSeed + 51);
    // The old tree over the farmyard, leafless too.
    const auto yardTree =
        std::make_shared<const BareTree>(farm.x - 7.0, farm.ground, 16.0, 0.5, 6, kSeed + 36);
    return [size, picture, horizon, farm, bareTree, yardTree](double x, double y) {
        const Rgb sky = (*picture)(x, y);
        // Nearly black, but not one flat black: the far fields just under the
        // skyline, and all that stands on them, are lifted a little by the haze,
        // in strips and patches, and the near ground is darkest.
        const auto shadow = [horizon](double px, double py) {
            const double haze = smoothstep(horizon + 4.0, horizon, py) *
                                (0.5 + fbm(px * 0.12, py * 0.6, kSeed + 55, 3));
            return mix(hexRgb(0x070504), hexRgb(0x21150F), 0.6 * haze);
        };
        const double tree = bareTree->coverage(x, y);
        if (y < horizon - 14.0) {
            return tree > 0.0 ? mix(sky, shadow(x, y), tree) : sky;
        }
        // The land, a gently rolling line just below the horizon with a low rise
        // on the right; the camera, exposed for the bright sky, records it nearly
        // black.
        const double ground =
            hillLine(x, horizon + 1.0, 0.8, 26.0, kSeed + 27) - 2.4 * bell(x, 0.87 * size.w, 11.0);
        double land = edgeCoverage(ground - y);
        // Hedges and low woods along the fields, broken by gaps; copses of tall
        // trees here and there, and a row of poplars on the left.
        const double gaps = smoothstep(0.42, 0.55, fbm(x * 0.08, 4.1, kSeed + 34, 3));
        const double copses = std::max(smoothstep(0.52, 0.68, fbm(x * 0.05, 1.7, kSeed + 31, 3)),
                                       bell(x, 0.9 * size.w, 5.0));
        const Treeline hedges{
            .crown = 1.3, .height = 1.6, .relief = 1.0, .spires = 0.05, .seed = kSeed + 28};
        const Treeline copse{
            .crown = 2.4, .height = 5.0, .relief = 0.8, .spires = 0.25, .seed = kSeed + 29};
        land = std::max(land, woodsCoverage(x, y, ground + 2.5 * gaps, hedges,
                                            ground + 7.0 * (1.0 - copses), copse));
        if (std::abs(x - 0.13 * size.w) < 6.0) {
            const Treeline poplars{
                .crown = 1.4, .height = 7.0, .relief = 0.3, .spires = 0.9, .seed = kSeed + 35};
            land = std::max(land, treelineCoverage(x, y, ground + 0.5, poplars) *
                                      smoothstep(6.0, 4.0, std::abs(x - 0.13 * size.w)));
        }
        land = std::max({land, farm.coverage(x, y), yardTree->coverage(x, y), tree});
        return mix(sky, shadow(x, y), land);
    };
}

}  // namespace nefelio::assets
