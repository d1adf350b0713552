#include "assets/painter/cloud_photos.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "assets/painter/noise.h"
#include "assets/painter/photo_frame.h"
#include "assets/painter/shading.h"

namespace nefelio::assets {
namespace {

using noise::fbm;
using noise::valueFbm;
using noise::worley;

// A colour function over the photograph, in 1x pixels from its top-left corner;
// `w` and `h` are the photograph's size inside the frame.
using Scene = std::function<Rgb(double x, double y)>;

// Fine film grain, the same look at both scales.
double grain(double x, double y, std::uint32_t seed) {
    return noise::value(x * 1.7, y * 1.7, seed) - 0.5;
}

Rgb addGrain(Rgb c, double x, double y, std::uint32_t seed, double amount) {
    const double g = grain(x, y, seed) * amount;
    return {c.r + g, c.g + g, c.b + g};
}

// Lens fall-off: the corners a little darker.
Rgb vignette(Rgb c, double x, double y, double w, double h, double amount) {
    const double dx = x / w - 0.5;
    const double dy = y / h - 0.5;
    return c * (1.0 - amount * (dx * dx + dy * dy) * 2.0);
}

// --- thick cirrus ---------------------------------------------------------

Rgb cirrus(double x, double y, double w, double h) {
    const double v = y / h;
    Rgb sky = mix(hexRgb(0x0A2378), hexRgb(0x3466C0), std::pow(v, 0.9));
    // Darker blue low on the right, where the veil thins out.
    const double patch = smoothstep(0.5, 0.85, x / w) * smoothstep(0.45, 0.9, v) *
                         smoothstep(0.42, 0.62, fbm(x * 0.035, y * 0.05, 71, 3));
    sky = mix(sky, hexRgb(0x061A5A), patch * 0.85);

    // Streaks run from the lower left to the upper right, bent a little.
    constexpr double kCos = 0.9397;  // 20 degrees
    constexpr double kSin = -0.3420;
    double along = x * kCos - y * kSin;
    double across = x * kSin + y * kCos;
    across += 9.0 * (fbm(along * 0.011, 2.3, 11, 3) - 0.5) +
              4.0 * (fbm(along * 0.03, across * 0.02, 12, 2) - 0.5);
    along += 6.0 * (fbm(along * 0.02, across * 0.05, 13, 2) - 0.5);

    const double bands = smoothstep(0.44, 0.66, fbm(along * 0.009, across * 0.05, 14, 3));
    const double fibres = smoothstep(0.30, 0.78, fbm(along * 0.018, across * 0.65, 15, 4));
    const double tails = smoothstep(0.25, 0.6, fbm(along * 0.035, across * 0.12, 16, 3));
    // Thinner, fainter wisps between the main bands.
    const double wisps = smoothstep(0.55, 0.75, fbm(along * 0.014, across * 0.09, 17, 3)) *
                         smoothstep(0.4, 0.8, fbm(along * 0.02, across * 0.9, 18, 3));
    const double density =
        clamp01(bands * (0.3 + 0.7 * fibres) * (0.45 + 0.55 * tails) + 0.45 * wisps) *
        (1.0 - 0.55 * patch);

    const Rgb cloud = mix(hexRgb(0x9DB9EA), hexRgb(0xFAFCFF), smoothstep(0.25, 0.85, density));
    return mix(sky, cloud, clamp01(density * 1.35));
}

// --- altocumulus ------------------------------------------------------------

Rgb altocumulus(double x, double y, double w, double h) {
    const double horizon = h * 0.78;
    const double ridgeTop = horizon + 1.0 + 6.0 * (fbm(x * 0.025, 0.5, 21, 3) - 0.5) +
                            2.0 * (fbm(x * 0.12, 1.5, 22, 2) - 0.5) -
                            4.0 * std::exp(-std::pow((x - w * 0.72) / 14.0, 2));
    const double valleyTop = h - 5.0 + 1.5 * (fbm(x * 0.05, 3.5, 23, 2) - 0.5);

    if (y > valleyTop) {
        // Sunlit haze in the valley in front of the ridge.
        const double t = smoothstep(valleyTop, h, y);
        const Rgb warm = mix(hexRgb(0xB07A20), hexRgb(0xF4D060), t);
        return warm * (0.9 + 0.25 * (fbm(x * 0.08, y * 0.2, 24, 3) - 0.5));
    }
    if (y > ridgeTop) {
        const double shade = 0.8 + 0.4 * fbm(x * 0.1, y * 0.1, 25, 3);
        const double rim = smoothstep(valleyTop - 3.0, valleyTop, y) * 0.5;
        return mix(hexRgb(0x1A120C) * shade, hexRgb(0x5A3A14), rim);
    }

    // Hazy yellow-grey sky, glowing yellow down towards the ridge.
    const double t = clamp01(y / horizon);
    Rgb sky = mix(hexRgb(0x8E8A78), hexRgb(0xC9B27A), std::pow(t, 1.4));
    const double glow = std::exp(-(ridgeTop - y) / 7.0);
    sky = mix(sky, hexRgb(0xFFE68A), glow * 0.9);

    // The cloud layer seen in perspective: large cloudlets overhead, small ones
    // crowding towards the horizon.
    const double s = (horizon + 6.0 - y) / (horizon + 6.0);
    const double wx = (x - w * 0.4) / s;
    const double depth = 1.0 / s;
    auto density = [&](double px, double pd) {
        const double cx = px / 19.0 + pd * 0.35;
        const double cy = pd * 3.3;
        const double warp = fbm(cx * 1.6, cy * 1.6, 26, 3) - 0.5;
        const noise::Cells c = worley(cx + 0.25 * warp, cy + 0.25 * warp, 27, 0.8);
        const double blob =
            1.0 - smoothstep(0.18, 0.52, c.f1 + 0.18 * (fbm(cx * 4.0, cy * 4.0, 28, 3) - 0.5));
        const double cover = smoothstep(0.36, 0.56, fbm(px * 0.012, pd * 1.1, 29, 3));
        return blob * cover;
    };
    const double d = density(wx, depth);
    // Light comes from the low sun beyond the ridge: the edge of each cloudlet
    // nearer the horizon catches it.
    const double s2 = (horizon + 6.0 - (y + 1.2)) / (horizon + 6.0);
    const double below = density((x - w * 0.4) / s2, 1.0 / s2);
    const double lit = clamp01((d - below) * 2.2 + 0.35 * (1.0 - s));
    Rgb cloud = mix(hexRgb(0x7E6E62), hexRgb(0xE88A34), smoothstep(0.0, 0.55, lit));
    cloud = mix(cloud, hexRgb(0xFFD868), smoothstep(0.45, 1.0, lit));
    // Far cloudlets melt into the haze.
    const double haze = smoothstep(0.4, 0.04, s);
    const double alpha = clamp01(d * 1.4) * (1.0 - 0.6 * haze) * smoothstep(0.06, 0.3, s);
    return mix(sky, cloud, alpha);
}

// --- altostratus --------------------------------------------------------------

Rgb altostratus(double x, double y, double w, double h) {
    const double u = x / w;
    const double v = y / h;
    Rgb sheet = hexRgb(0xA3652F);
    const double toTopRight = smoothstep(0.15, 1.1, u * 0.7 + (1.0 - v) * 0.7);
    sheet = mix(sheet, hexRgb(0x3E2312), toTopRight * 0.9);
    // A broad, soft, low-contrast texture with faint horizontal striations.
    const double broad = fbm(x * 0.022, y * 0.05, 31, 4) - 0.5;
    const double striae = fbm(x * 0.008, y * 0.3, 32, 3) - 0.5;
    sheet = sheet * (1.0 + 0.32 * broad + 0.12 * striae);
    // Brighter where the sun stands behind the sheet, low on the left.
    const double sun = std::exp(
        -(std::pow((x - w * 0.08) / (w * 0.35), 2) + std::pow((y - h * 0.92) / (h * 0.38), 2)));
    sheet = mix(sheet, hexRgb(0xE39A45), sun * 0.75);
    // Bright yellow wisps, drawn out along a slight slope.
    const double along = x + y * 0.25;
    const double across = y - x * 0.18;
    const double wisps = smoothstep(0.5, 0.72, fbm(along * 0.03, across * 0.28, 33, 4)) *
                         smoothstep(0.3, 0.6, fbm(along * 0.06, across * 0.1, 34, 2));
    const double region = smoothstep(0.75, 0.15, std::hypot((u - 0.12) * 1.2, (v - 0.88) * 1.5));
    return mix(sheet, hexRgb(0xFFE25A), clamp01(wisps * region * 1.6 + sun * 0.15 * region));
}

// --- cumulus ----------------------------------------------------------------

struct Sphere {
    double x;
    double y;
    double z;
    double r;
};

// The heap: columns of billows, tallest in the middle, fuller towards the bottom.
std::vector<Sphere> cumulusBillows(double w, double h) {
    std::vector<Sphere> out;
    auto topAt = [&](double x) {
        return h - (18.0 + 40.0 * std::exp(-std::pow((x - w * 0.52) / (w * 0.2), 2)) +
                    12.0 * std::exp(-std::pow((x - w * 0.16) / (w * 0.1), 2)) +
                    9.0 * std::exp(-std::pow((x - w * 0.86) / (w * 0.09), 2)));
    };
    std::uint32_t k = 0;
    for (double cx = -6.0; cx < w + 8.0; cx += 6.5) {
        const double jitter = noise::hash01(static_cast<int>(k), 0, 41) - 0.5;
        const double x = cx + jitter * 4.0;
        const double top = topAt(x);
        double r = 5.5 + 4.0 * noise::hash01(static_cast<int>(k), 1, 41);
        double y = top + r;
        int layer = 0;
        while (y - r < h + 4.0) {
            const double z = 6.0 * noise::hash01(static_cast<int>(k), 10 + layer, 41) - layer * 1.5;
            const Sphere big{x + 3.0 * (noise::hash01(static_cast<int>(k), 20 + layer, 41) - 0.5),
                             y, z, r};
            out.push_back(big);
            if (layer < 2) {
                for (int m = 0; m < 3; ++m) {
                    const double a =
                        -2.6 +
                        2.2 * (m + noise::hash01(static_cast<int>(k), 70 + layer * 3 + m, 41)) /
                            3.0;
                    const double mr = big.r * (0.32 + 0.12 * noise::hash01(static_cast<int>(k),
                                                                           80 + layer * 3 + m, 41));
                    out.push_back({big.x + std::cos(a) * big.r * 0.78,
                                   big.y + std::sin(a) * big.r * 0.78, big.z + big.r * 0.3, mr});
                }
            }
            y += r * 0.9;
            r *= 1.18;
            ++layer;
        }
        // Medium billows on the upper side of the top one, and small ones on the crown.
        for (int b = 0; b < 2; ++b) {
            const double bx = x + 7.0 * (noise::hash01(static_cast<int>(k), 40 + b, 41) - 0.5);
            const double br = 2.5 + 2.0 * noise::hash01(static_cast<int>(k), 50 + b, 41);
            out.push_back({bx, topAt(bx) + br * 0.6 + 1.5,
                           3.0 + 4.0 * noise::hash01(static_cast<int>(k), 60 + b, 41), br});
        }
        ++k;
    }
    return out;
}

// Height of the heap's surface towards the viewer: the billows joined smoothly
// (a soft maximum), each falling away steeply beyond its rim. `inside` tells
// whether any billow covers the point.
double heapSurface(double x, double y, const std::vector<Sphere>& billows, bool* inside) {
    constexpr double kSoftness = 1.6;
    constexpr double kShift = 30.0;  // keeps the exponentials in range
    double sum = 0.0;
    bool covered = false;
    for (const Sphere& s : billows) {
        const double dx = x - s.x;
        const double dy = y - s.y;
        const double d2 = dx * dx + dy * dy;
        double z;
        const double reach = s.r + 6.0;
        if (d2 > reach * reach) {
            continue;
        }
        if (d2 < s.r * s.r) {
            z = s.z + std::sqrt(s.r * s.r - d2);
            covered = true;
        } else {
            z = s.z - (std::sqrt(d2) - s.r) * 3.0;
        }
        if (z > -20.0) {
            sum += std::exp((z - kShift) / kSoftness);
        }
    }
    if (inside != nullptr) {
        *inside = covered;
    }
    const double base = sum > 0.0 ? kSoftness * std::log(sum) + kShift : -40.0;
    // Gentle swelling over the surface.
    return base + 1.4 * fbm(x * 0.14, y * 0.14, 45, 2);
}

Rgb cumulus(double x, double y, double /*w*/, double h, const std::vector<Sphere>& billows) {
    const double v = y / h;
    Rgb sky = mix(hexRgb(0x0B2A86), hexRgb(0x3B78D0), std::pow(v, 1.1));
    sky = sky * (1.0 + 0.05 * (fbm(x * 0.02, y * 0.02, 42, 2) - 0.5));

    // The silhouette: a billow's rim, broken up a little by noise.
    const double ragged = 1.0 + 0.14 * (fbm(x * 0.22, y * 0.22, 43, 3) - 0.5);
    bool inside = false;
    heapSurface(x, y, billows, &inside);
    bool insideRagged = false;
    heapSurface(x + (ragged - 1.0) * 8.0, y + (ragged - 1.0) * 8.0, billows, &insideRagged);
    if (!inside && !insideRagged) {
        return sky;
    }
    const double e = 0.5;
    const double z0 = heapSurface(x, y, billows, nullptr);
    const double zx = heapSurface(x + e, y, billows, nullptr) - z0;
    const double zy = heapSurface(x, y + e, billows, nullptr) - z0;
    double nx = -zx / e;
    double ny = -zy / e;
    double nz = 1.0;
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= len;
    ny /= len;
    nz /= len;
    // Sun high on the left, a little in front.
    constexpr double lx = -0.55;
    constexpr double ly = -0.62;
    constexpr double lz = 0.56;
    const double diffuse = nx * lx + ny * ly + nz * lz;
    // Shadowed sides take the blue of the sky; the dense lower part is greyer.
    const Rgb shadow = mix(hexRgb(0xAEB8CC), hexRgb(0x76829A), smoothstep(h * 0.5, h, y));
    Rgb cloud = mix(shadow, hexRgb(0xFFFFFF), smoothstep(-0.2, 0.7, diffuse));
    cloud = mix(cloud, hexRgb(0xFFFDF6), smoothstep(0.7, 0.95, diffuse));
    // Thin edges let a little of the blue through.
    const double edge = inside ? smoothstep(0.0, 0.3, nz) : 0.35;
    return mix(sky, cloud, 0.6 + 0.4 * edge);
}

// --- stratocumulus --------------------------------------------------------------

// Black tree tops: a row of spires and round crowns with ragged leaf edges.
double treeline(double x, double y, double h, std::uint32_t seed, double baseHeight,
                double spread) {
    double top = h - baseHeight + 2.0 * (fbm(x * 0.05, 0.3, seed, 2) - 0.5);
    int i = 0;
    for (double tx = -6.0; tx < 140.0; tx += 5.0 + 6.0 * noise::hash01(i, 0, seed)) {
        const double height = baseHeight + spread * noise::hash01(i, 1, seed);
        const double ty = h - height;
        const double dx = x - tx;
        if (noise::hash01(i, 2, seed) < 0.55) {
            // A conifer: a narrow spire with branch tips along its sides.
            const double branch = 1.4 * (noise::value(y * 0.9, tx * 3.0, seed + 1) - 0.5);
            top = std::min(top, ty + std::abs(dx) * 2.6 + branch * 2.0);
        } else {
            // A broad crown made of two rounded clumps with leafy edges; below
            // its widest point each clump slopes out to the ground like a
            // shoulder, so that the crowns read as trees rather than posts.
            const double r = 4.0 + 3.0 * noise::hash01(i, 3, seed);
            const double cy = ty + r;
            const double ragged = 2.0 * (fbm(x * 0.6, y * 0.6, seed + 2, 2) - 0.5);
            const auto clump = [&](double offset, double radius, double drop) {
                const double rr = radius + ragged;
                const double adx = std::abs(dx - offset);
                if (adx < rr) {
                    return cy + drop - std::sqrt(rr * rr - adx * adx);
                }
                return cy + drop + (adx - rr) * 2.4;
            };
            top = std::min(top, std::min(clump(0.0, r, 0.0), clump(r * 0.9, r * 0.7, r * 0.4)));
        }
        ++i;
    }
    return y > top ? 1.0 : 0.0;
}

Rgb stratocumulus(double x, double y, double w, double h) {
    const double v = y / h;
    const Rgb sky = mix(hexRgb(0xD4D7DB), hexRgb(0xF2F2F1), v);
    // A broken layer of rounded masses seen from below in perspective: broad
    // overhead, smaller and flatter towards the horizon beyond the trees.
    const double horizon = h * 1.35;
    const double s = (horizon - y) / horizon;
    const double px = (x - w * 0.5) / s;
    const double pd = 1.0 / s;
    const double warp = fbm(px * 0.02, pd * 1.5, 51, 3) - 0.5;
    const noise::Cells c = worley(px * 0.02 + warp * 0.9, pd * 1.5 + warp * 0.9, 52, 0.9);
    // The distance to the nearest cell centre is creased where two cells meet; a
    // smooth minimum with the second nearest rounds the crease off, which would
    // otherwise cut thin straight lines through the cloud masses.
    constexpr double kRound = 0.15;
    const double f = c.f1 - kRound * std::log1p(std::exp(-(c.f2 - c.f1) / kRound));
    const double lumps = 1.0 - smoothstep(0.1, 0.8, f);
    const double broad = fbm(px * 0.01, pd * 0.9, 54, 4);
    const double ragged = fbm(x * 0.08, y * 0.12, 53, 4) - 0.5;
    const double field = 0.6 * broad + 0.3 * lumps + 0.3 * ragged;
    const double density = smoothstep(0.36, 0.58, field);
    // Thick middles dark grey, thin rims nearly white, lumps rounded by a little
    // light from above.
    const double mottle = fbm(x * 0.05, y * 0.08, 57, 3) - 0.5;
    const double thick = density * (0.3 + 0.7 * lumps) + 0.35 * mottle;
    Rgb cloud = mix(hexRgb(0xC4C7CB), hexRgb(0x55585E), smoothstep(0.1, 0.95, thick));
    const double above =
        smoothstep(0.36, 0.58,
                   0.6 * fbm(px * 0.01, (1.0 / ((horizon - y + 1.5) / horizon)) * 0.9, 54, 4) +
                       0.3 * lumps + 0.3 * ragged);
    cloud = mix(cloud, hexRgb(0xE8E9EA), clamp01((density - above) * 1.5));
    Rgb out = mix(sky, cloud, smoothstep(0.0, 0.4, density));
    out = out * (1.0 + 0.05 * (fbm(x * 0.15, y * 0.15, 55, 2) - 0.5));

    const double tree = treeline(x, y, h, 56, 7.0, 17.0);
    return mix(out, hexRgb(0x060606), tree);
}

// --- nimbostratus ---------------------------------------------------------------

Rgb nimbostratus(double x, double y, double w, double h) {
    const double v = y / h;
    Rgb sky = mix(hexRgb(0x29232F), hexRgb(0x4E4556), smoothstep(0.0, 0.85, v));
    // Ragged darker scud under the grey sheet.
    const double scud = smoothstep(0.5, 0.75, fbm(x * 0.025, y * 0.06, 61, 5));
    sky = mix(sky, hexRgb(0x1E1A24), scud * 0.6);
    sky = sky * (1.0 + 0.14 * (fbm(x * 0.05, y * 0.09, 62, 4) - 0.5));
    // The sun shows through, a bright diffuse patch left of the centre.
    const double dx = (x - w * 0.37) / (w * 0.2);
    const double dy = (y - h * 0.38) / (h * 0.22);
    const double r2 = dx * dx + dy * dy;
    const double thin = 0.7 + 0.9 * (fbm(x * 0.04, y * 0.06, 63, 4) - 0.5);
    const double core = std::exp(-r2 * 1.1) * thin * 0.85;
    const double halo = std::exp(-r2 * 0.25) * 0.5;
    sky = mix(sky, hexRgb(0x8C8095), clamp01(halo));
    sky = mix(sky, hexRgb(0xF2ECEE), clamp01(core * 1.2));

    // A far hill line, then a near ridge with trees.
    const double far = h * 0.80 + 4.0 * (fbm(x * 0.02, 0.7, 64, 3) - 0.5) -
                       3.0 * std::exp(-std::pow((x - w * 0.7) / 18.0, 2));
    if (y > far) {
        sky = mix(hexRgb(0x2B2531), hexRgb(0x231E28), smoothstep(far, h, y));
    }
    double near = h * 0.9 + 3.0 * (fbm(x * 0.03, 2.7, 65, 3) - 0.5) - 0.06 * (w - x);
    const double tree = treeline(x, y, h, 66, std::max(3.0, h - near), 8.0);
    return mix(sky, hexRgb(0x0D0B10), tree);
}

struct PhotoRecipe {
    PictureId id;
    std::uint32_t grainSeed;
    double grainAmount;
    double vignette;
};

constexpr std::array<PhotoRecipe, 6> kRecipes{{
    {PictureId::PhotoCirrus, 101, 0.03, 0.25},
    {PictureId::PhotoAltocumulus, 102, 0.035, 0.3},
    {PictureId::PhotoAltostratus, 103, 0.03, 0.3},
    {PictureId::PhotoCumulus, 104, 0.025, 0.2},
    {PictureId::PhotoStratocumulus, 105, 0.03, 0.2},
    {PictureId::PhotoNimbostratus, 106, 0.035, 0.35},
}};

const PhotoRecipe* recipeFor(PictureId id) {
    for (const PhotoRecipe& r : kRecipes) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

}  // namespace

bool isCloudPhoto(PictureId id) {
    return recipeFor(id) != nullptr;
}

QImage paintCloudPhoto(PictureId id, int scale) {
    const PictureInfo& info = pictureInfo(id);
    QImage image(info.width * scale, info.height * scale, QImage::Format_RGB32);
    const QRect inside = photoInterior(image.size(), scale);
    const double w = inside.width() / static_cast<double>(scale);
    const double h = inside.height() / static_cast<double>(scale);

    Scene scene;
    std::vector<Sphere> billows;
    switch (id) {
        case PictureId::PhotoCirrus:
            scene = [w, h](double x, double y) { return cirrus(x, y, w, h); };
            break;
        case PictureId::PhotoAltocumulus:
            scene = [w, h](double x, double y) { return altocumulus(x, y, w, h); };
            break;
        case PictureId::PhotoAltostratus:
            scene = [w, h](double x, double y) { return altostratus(x, y, w, h); };
            break;
        case PictureId::PhotoCumulus:
            billows = cumulusBillows(w, h);
            scene = [w, h, &billows](double x, double y) { return cumulus(x, y, w, h, billows); };
            break;
        case PictureId::PhotoStratocumulus:
            scene = [w, h](double x, double y) { return stratocumulus(x, y, w, h); };
            break;
        case PictureId::PhotoNimbostratus:
            scene = [w, h](double x, double y) { return nimbostratus(x, y, w, h); };
            break;
        default:
            image.fill(Qt::black);
            return image;
    }
    const PhotoRecipe& recipe = *recipeFor(id);
    const QPointF origin(kPhotoFrameLines, kPhotoFrameLines);
    shadePixels(image, inside, scale, origin, 2, [&](double x, double y) {
        Rgb c = scene(x, y);
        c = vignette(c, x, y, w, h, recipe.vignette);
        return addGrain(c, x, y, recipe.grainSeed, recipe.grainAmount);
    });
    drawPhotoFrame(image, scale);
    return image;
}

}  // namespace nefelio::assets
