// Nimbostratus: a low, thick, dark purple-grey layer with ragged, wet scud under
// it. Grey veils of rain hang from its base to the ground and its base swallows
// the tops of the far hills; the sun is only a faint brightening left of the
// centre. Dark hills and trees stand along the bottom.
#include <cmath>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"

namespace nefelio::assets {
namespace {

using noise::fbm;

constexpr double kSunX = 0.36;  // fractions of the width and height
constexpr double kSunY = 0.28;

double cloudBase(double x, PhotoSize size) {
    return size.h * 0.6 + 4.0 * (fbm(x * 0.05, 1.3, 801, 3) - 0.5);
}

Rgb overcast(double x, double y, PhotoSize size) {
    const double v = y / size.h;
    Rgb c = mix(hexRgb(0x5C5862), hexRgb(0x45414C), smoothstep(0.0, 0.6, v));
    // The overcast is not one tint: bluer and warmer greys drift through it.
    const double hue = fbm(x * 0.012, y * 0.02, 815, 2) - 0.5;
    c = c * Rgb{1.0 + 0.12 * hue, 1.0, 1.0 - 0.1 * hue};
    // Slow, heavy swells in the layer.
    const double wx = fbm(x * 0.02, y * 0.04, 802, 2) - 0.5;
    const double swells = fbm(x * 0.016 + wx, y * 0.045, 803, 4) - 0.5;
    c = c * (1.0 + 0.22 * swells);
    // The sun, faintly, through the thinnest part.
    const double dx = (x / size.w - kSunX) / 0.2;
    const double dy = (y / size.h - kSunY) / 0.24;
    const double thin = 0.8 + 0.4 * (fbm(x * 0.04, y * 0.06, 805, 3) - 0.5);
    c = mix(c, hexRgb(0x9A95A0), 0.38 * std::exp(-(dx * dx + dy * dy)) * thin);
    // Ragged, wet scud drifting low under the layer, torn into shreds, darkest
    // where thickest; the base of it all hangs low over the hills.
    const double tear = fbm(x * 0.05, y * 0.12, 806, 2) - 0.5;
    const double scud = fbm(x * 0.022 + tear * 0.8, y * 0.07 + tear * 0.5, 804, 5);
    const double low = smoothstep(0.15, 0.45, v);
    const double shreds = smoothstep(0.42, 0.6, scud) * low;
    const double wisp = 0.25 * (fbm(x * 0.5, y * 0.8, 816, 3) - 0.5);
    c = mix(c, hexRgb(0x25222B), clamp01(shreds * 0.7 + wisp * shreds));
    // Under the base the air is thick with rain: a paler grey.
    const double base = cloudBase(x, size);
    return mix(c, hexRgb(0x4D4954), smoothstep(base - 6.0, base + 4.0, y) * 0.7);
}

// Rain: broad, soft, translucent veils hanging from the cloud base, blown a
// little aslant and bowed by the wind, denser in a few shafts, thinning out as
// they fall. Within a veil the rain shows only as a faint grain along its fall.
double rain(double x, double y, PhotoSize size) {
    const double drop = y - cloudBase(x, size);
    const double slant =
        x + drop * 0.3 + 0.004 * drop * drop + 3.0 * (fbm(y * 0.03, x * 0.01, 817, 2) - 0.5);
    const double shafts = smoothstep(0.36, 0.64, fbm(slant * 0.028, y * 0.006, 807, 3));
    const double fall = 0.85 + 0.3 * (fbm(slant * 0.22, y * 0.015, 808, 2) - 0.5);
    const double emerge = smoothstep(-10.0, 4.0, drop);
    const double thinning = std::exp(-std::max(0.0, drop) / (size.h * 0.4));
    return clamp01((0.25 + 0.75 * shafts) * fall * emerge * thinning);
}

}  // namespace

Scene nimbostratusScene(PhotoSize size) {
    const Treeline trees{4.5, 4.5, 0.8, 0.06, 809};
    return [size, trees](double x, double y) {
        Rgb c = overcast(x, y, size);
        // Far hills rise into the cloud base and vanish in it.
        const double base = cloudBase(x, size);
        const double far =
            hillLine(x, size.h * 0.66, 7.0, 26.0, 810) - 6.0 * bell(x, size.w * 0.7, 14.0);
        const double swallowed = smoothstep(base - 4.0, base + 9.0, y);
        c = mix(c, hexRgb(0x38353E),
                edgeCoverage(far - y + 0.8 * (fbm(x * 0.9, y, 820, 2) - 0.5)) * swallowed);
        // A nearer ridge, darker, half hidden by rain.
        const double mid = hillLine(x, size.h * 0.8, 4.0, 22.0, 811);
        c = mix(c, hexRgb(0x2A272F), edgeCoverage(mid - y + 0.8 * (fbm(x * 1.1, y, 821, 2) - 0.5)));
        // Rain veils: grey, paler than the hills they hide.
        c = mix(c, hexRgb(0x68656F), 0.72 * rain(x, y, size));
        // Near hills with a row of trees on their crest.
        const double near = hillLine(x, size.h * 0.88, 3.0, 35.0, 812) + 0.05 * (x - size.w * 0.5);
        const double d = treelineDistance(x, y, near, trees);
        c = mix(c, hexRgb(0x17151A), edgeCoverage(d));
        // A thin veil of rain before them too.
        return mix(c, hexRgb(0x3F3C45), 0.25 * rain(x + 40.0, y, size) * edgeCoverage(d));
    };
}

}  // namespace nefelio::assets
