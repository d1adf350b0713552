// Altocumulus at sunset: a layer of small rounded cloudlets of varied size, some
// merged, in loose rows that shrink towards a dark ridge. The sun has just set
// behind the ridge and lights the cloudlets warm from below; a yellow haze glows
// in the valley along the bottom.
#include <cmath>

#include "assets/painter/noise.h"
#include "assets/painter/photo_scenes.h"

namespace nefelio::assets {
namespace {

using noise::fbm;

struct Layout {
    double horizon;  // where the cloud layer meets the sky's edge, behind the ridge
    double sunX;     // below the horizon, behind the ridge
};

// How much cloud the layer holds at layer point (across, along).
double cloudlets(double across, double along) {
    // Loose rows across the view; cells are wider than deep.
    const double cx = across / 20.0;
    const double cz = along / 11.0;
    const double warp = fbm(cx * 0.35, cz * 0.35, 501, 3) - 0.5;
    const noise::Cells c = noise::worley(cx + warp * 0.8, cz + warp * 0.5, 502, 0.75);
    // Sizes vary smoothly over the layer, so that cloudlets that meet merge
    // without a seam.
    const double size = 0.3 + 0.3 * fbm(cx * 0.9, cz * 0.9, 503, 2);
    const double joined = mergedCells(c, 0.12);
    const double lumps = 0.12 * (fbm(cx * 3.0, cz * 3.0, 504, 3) - 0.5);
    const double cover = smoothstep(0.3, 0.55, fbm(across * 0.012, along * 0.02, 505, 3));
    const double edge = joined + lumps - size * (0.45 + 0.5 * cover);
    // Cloudlets differ in thickness: thin ones let the light through and glow all
    // over, thick ones keep a dark heart.
    const double thick = 0.4 + 0.6 * noise::hash01(static_cast<int>(c.nearest & 0xFFFF), 3, 511);
    return smoothstep(0.12, -0.14, edge) * smoothstep(0.1, 0.35, cover) * thick;
}

double cloudletsSeen(double x, double y, double centreX, double horizonY) {
    if (y >= horizonY - 0.5) {
        return 0.0;
    }
    const DeckPoint p = deckPoint(x, y, centreX, horizonY);
    const double d = cloudlets(p.across, p.along);
    // Their edges fray into wisps at the scale of single pixels.
    const double fray = fbm(x * 0.7, y * 1.1, 512, 3) - 0.5;
    return clamp01(d * (1.0 + 1.2 * fray));
}

Rgb sky(double x, double y, const Layout& l, PhotoSize size) {
    const double t = clamp01(y / l.horizon);
    Rgb c = mix(hexRgb(0x7F7C70), hexRgb(0xC3AE7C), std::pow(t, 1.6));
    const double glow =
        std::exp(-(l.horizon - y) / 9.0) * (0.55 + 0.45 * bell(x, l.sunX, size.w * 0.35));
    return mix(c, hexRgb(0xFFE58C), clamp01(glow));
}

Rgb cloudLayer(double x, double y, const Layout& l, PhotoSize size) {
    const Rgb clear = sky(x, y, l, size);
    const double centreX = size.w * 0.45;
    const double d = cloudletsSeen(x, y, centreX, l.horizon);
    if (d <= 0.0) {
        return clear;
    }
    // Lit from below: the nearer the cloudlet's lower edge beneath the point,
    // the more sun it catches, orange and at the very edge yellow; the body above
    // lies in a dusky violet-grey shade, warmer near the sun and the horizon.
    const double shrink = (l.horizon - y) / l.horizon;
    double shadow = 0.0;
    for (double step : {0.7, 1.8, 3.2, 5.0}) {
        shadow += cloudletsSeen(x, y + step * shrink + 0.3, centreX, l.horizon) / 4.0;
    }
    const double lit = clamp01(1.0 - shadow);
    const double nearSun = bell(x, l.sunX, size.w * 0.5);
    const double hue = fbm(x * 0.03, y * 0.05, 513, 2) - 0.5;
    const double warmth = clamp01(0.2 + 0.3 * nearSun + 0.4 * (1.0 - shrink) + 0.6 * hue);
    const double lumps = fbm(x * 0.25 / shrink, y * 0.4 / shrink, 510, 2) - 0.5;
    Rgb cloud = mix(hexRgb(0x6E6470), hexRgb(0xB98466), warmth) * (1.0 + 0.25 * lumps);
    const Rgb fire = mix(hexRgb(0xE0805A), hexRgb(0xF0A040), clamp01(0.5 + hue * 2.0));
    cloud = mix(cloud, fire, smoothstep(0.0, 0.75, lit));
    cloud = mix(cloud, hexRgb(0xFFDC7A), smoothstep(0.55, 1.0, lit) * (0.3 + 0.6 * nearSun));
    // Far cloudlets fade into the glowing haze.
    cloud = mix(cloud, clear, 0.65 * smoothstep(0.4, 0.06, shrink));
    return mix(clear, cloud, d * smoothstep(0.04, 0.22, shrink));
}

// Small, dense woods along the crest of the near ridge.
constexpr Treeline kCrestWoods{2.2, 1.3, 0.6, 0.05, 515};

}  // namespace

Scene altocumulusScene(PhotoSize size) {
    const Layout l{size.h * 0.76, size.w * 0.62};
    return [size, l](double x, double y) {
        Rgb c = cloudLayer(x, y, l, size);
        // A far ridge, pale with haze, then the dark near ridge.
        const double far =
            hillLine(x, size.h * 0.78, 3.0, 30.0, 506) - 3.0 * bell(x, size.w * 0.25, 14.0);
        const double farFolds = fbm(x * 0.15, y * 0.3, 514, 4) - 0.5;
        const Rgb farLand = mix(hexRgb(0x9A7A50), hexRgb(0x6A5238), smoothstep(far, far + 6.0, y));
        c = mix(c, farLand * (1.0 + 0.2 * farFolds), edgeCoverage(far - y + 0.6 * farFolds) * 0.9);
        const double nearTop =
            hillLine(x, size.h * 0.84, 4.5, 22.0, 507) - 5.0 * bell(x, size.w * 0.8, 16.0);
        // Its slopes: gullies and spurs at every scale, the higher ground paler
        // in the haze, woods along its crest.
        const double slope = fbm(x * 0.12, y * 0.2, 508, 5);
        Rgb ridge = hexRgb(0x1E150E) * (0.8 + 0.45 * slope);
        ridge = mix(ridge, hexRgb(0x5A4230), 0.45 * smoothstep(nearTop + 6.0, nearTop, y));
        c = mix(c, ridge, edgeCoverage(treelineDistance(x, y, nearTop + 1.0, kCrestWoods)));
        // Sunlit haze rises out of the valley along the bottom, wisps of it
        // over the foot of the ridge.
        const double mist = smoothstep(size.h - 12.0, size.h - 1.0, y) *
                            (0.75 + 0.9 * (fbm(x * 0.06, y * 0.3, 509, 3) - 0.5));
        const Rgb glow =
            mix(hexRgb(0xD09030), hexRgb(0xFCDC6A), smoothstep(size.h - 7.0, size.h, y));
        return mix(c, glow, clamp01(mist));
    };
}

}  // namespace nefelio::assets
