// Altostratus at sunset: an even, faintly striated orange-brown veil through which
// the sun shows as a dim disc, as through ground glass; below the veil, ragged
// wisps catch the sun's light at the lower left.
#include <array>
#include <cmath>
#include <memory>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"

namespace nefelio::assets {
namespace {

using noise::fbm;

constexpr double kSunX = 0.30;  // fraction of the width
constexpr double kSunY = 0.40;  // fraction of the height
constexpr double kSunRadius = 2.6;

Rgb veil(double x, double y, PhotoSize size) {
    const double u = x / size.w;
    const double v = y / size.h;
    const double shade = smoothstep(0.2, 1.15, u * 0.75 + (1.0 - v) * 0.7);
    Rgb c = mix(hexRgb(0xA8672E), hexRgb(0x3A2110), shade);
    // The light is not one tint: where the veil is thicker it turns a greyer,
    // duller brown, where thinner a redder orange.
    const double tint = fbm(x * 0.025, y * 0.04, 404, 3) - 0.5;
    c = c * Rgb{1.0 + 0.3 * tint, 1.0 + 0.02 * tint, 1.0 - 0.45 * tint};
    c = mix(c, hexRgb(0x4E3A30), 0.45 * shade * smoothstep(0.0, 0.3, -tint));
    // Faint striations along the veil, waves in it and slow swells of thickness,
    // at every scale down to single pixels.
    const double along = x + y * 0.12;
    const double striae = fbm(along * 0.012, y * 0.32, 401, 4) - 0.5;
    const double swells = fbm(x * 0.015, y * 0.035, 402, 3) - 0.5;
    const double waves = fbm(along * 0.06, y * 0.22 + 0.8 * swells, 405, 3) - 0.5;
    c = c * (1.0 + 0.12 * striae + 0.3 * swells + 0.1 * waves);
    // The sun's light spreads through the whole veil, strongest near it.
    const double dx = (x - kSunX * size.w) / size.w;
    const double dy = (y - kSunY * size.h) / size.h;
    const double spread = std::exp(-(dx * dx * 4.0 + dy * dy * 2.2));
    c = mix(c, hexRgb(0xD88A3C), 0.55 * spread);
    // Close about the disc the veil is lit evenly from behind, as ground glass.
    const double r = std::hypot(x - kSunX * size.w, y - kSunY * size.h);
    return mix(c, hexRgb(0xEBAE5E), 0.45 * std::exp(-r * r / 120.0));
}

// The sun's disc, dimmed by the veil and unevenly so: brightest at its centre,
// fading to a soft edge that melts into the glow around it, no ring.
double sunDisc(double x, double y, PhotoSize size) {
    const double r = std::hypot(x - kSunX * size.w, y - kSunY * size.h);
    const double thinning = 0.85 + 0.3 * (fbm(x * 0.15, y * 0.35, 403, 3) - 0.5);
    const double core = std::exp(-(r * r) / (kSunRadius * kSunRadius * 0.5));
    return clamp01((edgeCoverage(r - kSunRadius, 0.9) * 0.7 + 0.5 * core) * thinning);
}

// Ragged wisps below the veil, drawn out along a slight slope, gathered at the
// lower left.
constexpr std::array<Streak, 6> kWisps{{
    {-0.06, 0.70, -0.10, 0.46, 7.0, 0.0012, -0.004, 1.3, 0.22, 411},
    {0.08, 0.86, -0.16, 0.44, 8.0, -0.0008, 0.006, 1.35, 0.18, 412},
    {-0.04, 0.97, -0.05, 0.55, 6.0, 0.0006, -0.003, 1.0, 0.2, 413},
    {0.24, 0.64, -0.22, 0.28, 3.5, 0.0020, -0.010, 0.8, 0.3, 414},
    {0.30, 0.80, -0.12, 0.30, 4.0, -0.0015, 0.008, 0.85, 0.26, 415},
    {0.02, 0.56, -0.08, 0.24, 3.0, 0.0010, 0.010, 0.6, 0.3, 416},
}};

double wisps(double x, double y, PhotoSize size) {
    double clear = 1.0;
    for (const Streak& s : kWisps) {
        clear *= 1.0 - clamp01(streakDensity(s, x, y, size));
    }
    return 1.0 - clear;
}

// Distant trees along the very bottom edge, a pixel or two high.
constexpr Treeline kLand{2.6, 1.2, 0.7, 0.08, 417};

}  // namespace

Scene altostratusScene(PhotoSize size) {
    auto wispField = std::make_shared<const SampledField>(
        size, 3.0, 2.0, [size](double x, double y) { return wisps(x, y, size); });
    return [size, wispField](double x, double y) {
        Rgb c = veil(x, y, size);
        c = mix(c, hexRgb(0xFFF0C0), 0.85 * sunDisc(x, y, size));
        // Far below, the dark rim of the land, barely showing.
        c = mix(c, hexRgb(0x24160C), edgeCoverage(treelineDistance(x, y, size.h + 0.5, kLand)));
        const double w = (*wispField)(x, y);
        if (w <= 0.0) {
            return c;
        }
        // Lit from the sun above them: their upper edges, thin and facing it,
        // glow yellow; their thicker bodies and undersides are a duskier orange,
        // each wisp its own mix as its thickness varies.
        const double above = (*wispField)(x + 0.6, y - 1.4);
        const double edge = clamp01((w - above) * 3.0);
        const double body = smoothstep(0.3, 1.0, w);
        const double lit = clamp01(0.6 + edge * 0.9 - body * 0.3);
        Rgb wisp = mix(hexRgb(0xB45E22), hexRgb(0xF6D25A), lit);
        wisp = mix(wisp, hexRgb(0xFFEC9A), smoothstep(0.6, 1.0, edge) * 0.5);
        return mix(c, wisp, clamp01(w * 2.6));
    };
}

}  // namespace nefelio::assets
