#include "assets/painter/drawings/storm_scene.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdint>

#include "assets/painter/kit/noise.h"
#include "assets/painter/kit/shading.h"

namespace nefelio::assets {
namespace {

using noise::fbm;
using noise::hash01;

// The base of this picture's noise seeds: each of its seeds is kSeed plus an offset
// of its own.
constexpr std::uint32_t kSeed = 200;

constexpr double kWidth = kStormSceneArea.width();
constexpr double kHeight = kStormSceneArea.height();

double farHills(double x) {
    return 86.0 + 7.0 * (fbm(x * 0.012, 0.4, kSeed + 1, 3) - 0.5) -
           6.0 * std::exp(-std::pow((x - 90.0) / 40.0, 2));
}

double nearHills(double x) {
    return 97.0 + 8.0 * (fbm(x * 0.009, 1.7, kSeed + 2, 4) - 0.5) -
           5.0 * std::exp(-std::pow((x - 300.0) / 50.0, 2));
}

// Heavy storm cloud: a thick, churning layer, darkest at its base.
double cloudBody(double x, double y) {
    const double wx = fbm(x * 0.006, y * 0.014, kSeed + 3, 3) - 0.5;
    const double wy = fbm(x * 0.006 + 7.3, y * 0.014 - 2.1, kSeed + 4, 3) - 0.5;
    return fbm(x * 0.012 + wx * 1.6, y * 0.028 + wy * 1.6, kSeed + 5, 6);
}

Rgb sky(double x, double y) {
    const double v = y / 92.0;
    const Rgb base = mix(hexRgb(0x121419), hexRgb(0x343A46), smoothstep(0.0, 1.0, v));
    const double d = cloudBody(x, y);
    // Lit from the upper left: the sides of the billows facing the light catch a
    // cold grey light, the others fall into deep shade.
    const double slope = cloudBody(x + 1.5, y + 2.0) - d;
    const double lit = clamp01(slope * 9.0);
    const double shade = clamp01(-slope * 7.0);
    Rgb cloud = mix(hexRgb(0x2A2F38), hexRgb(0x4E5562), smoothstep(0.4, 0.7, d));
    cloud = mix(cloud, hexRgb(0x9AA0AC), lit * smoothstep(0.35, 0.6, d));
    cloud = mix(cloud, hexRgb(0x101216), shade * 0.7);
    Rgb out = mix(base, cloud, smoothstep(0.3, 0.5, d));
    // A break in the clouds lets a pale light through, upper right.
    const double gap =
        std::exp(-(std::pow((x - 290.0) / 70.0, 2) + std::pow((y - 28.0) / 22.0, 2)));
    out = mix(out, hexRgb(0x8C94A2), gap * smoothstep(0.55, 0.35, d) * 0.8);
    // Rain shafts slanting down to the hills, paler where the light gets through.
    const double rain = smoothstep(0.55, 0.8, fbm((x + y * 0.35) * 0.03, y * 0.004, kSeed + 6, 3)) *
                        smoothstep(40.0, 85.0, y);
    out = mix(out, hexRgb(0x6C7380), rain * 0.45);
    const double glow = std::exp(-std::pow((y - 84.0) / 10.0, 2)) *
                        (0.6 + 0.8 * (fbm(x * 0.01, 3.1, kSeed + 7, 2) - 0.5));
    return mix(out, hexRgb(0x7A808A), clamp01(glow) * 0.55);
}

Rgb land(double x, double y) {
    const double far = farHills(x);
    const double near = nearHills(x);
    if (y < far) {
        return sky(x, y);
    }
    if (y < near) {
        // Distant hills, blue with haze.
        const Rgb hill = mix(hexRgb(0x3A4250), hexRgb(0x2E3640), smoothstep(far, far + 12.0, y));
        return hill * (0.92 + 0.16 * fbm(x * 0.08, y * 0.08, kSeed + 8, 3));
    }
    // The near slope: dark green fields and scrub, a little lighter further down
    // where the town spreads.
    const double scrub = fbm(x * 0.12, y * 0.16, kSeed + 9, 4);
    Rgb slope = mix(hexRgb(0x2A3324), hexRgb(0x3E4632), smoothstep(near, kHeight, y));
    slope = mix(slope, hexRgb(0x1A2016), smoothstep(0.55, 0.75, scrub));
    return slope * (0.9 + 0.2 * fbm(x * 0.3, y * 0.3, kSeed + 10, 2));
}

// --- the town ---------------------------------------------------------------

constexpr std::array<unsigned, 6> kWalls{0xB2A894, 0xC0B9A8, 0x9C917E,
                                         0xCAC4B4, 0x8F8675, 0xAEA08A};
constexpr std::array<unsigned, 3> kRoofs{0x6A3A2C, 0x5A3126, 0x7A4634};

QColor colourOf(Rgb c) {
    return QColor(toQRgb(c));
}

void house(QPainter& p, double x, double base, double w, double h, int row, int index) {
    const auto pick = [&](int k) { return hash01(row * 1000 + index, k, kSeed + 11); };
    // Dull storm light on the walls.
    const double light = 0.7 + 0.16 * pick(0);
    const Rgb wall = hexRgb(kWalls[static_cast<std::size_t>(pick(1) * kWalls.size())]) * light;
    const Rgb roof = hexRgb(kRoofs[static_cast<std::size_t>(pick(2) * kRoofs.size())]) * light;
    const double top = base - h;
    const double side = w * (0.25 + 0.15 * pick(3));
    const double roofHeight = w * (0.28 + 0.1 * pick(4));

    p.setPen(Qt::NoPen);
    // Side wall in shade, then the front.
    p.setBrush(colourOf(wall * 0.62));
    p.drawRect(QRectF(x + w, top + roofHeight * 0.3, side, h - roofHeight * 0.3));
    p.setBrush(colourOf(wall));
    p.drawRect(QRectF(x, top, w, h));
    // Hipped roof over front and side.
    QPainterPath r;
    r.moveTo(x - w * 0.06, top);
    r.lineTo(x + w * 0.3, top - roofHeight);
    r.lineTo(x + w + side * 0.7, top - roofHeight);
    r.lineTo(x + w + side, top + roofHeight * 0.3);
    r.lineTo(x + w + w * 0.06, top);
    r.closeSubpath();
    p.setBrush(colourOf(roof));
    p.drawPath(r);
    p.setBrush(colourOf(roof * 1.35));
    p.drawRect(QRectF(x - w * 0.06, top - 0.6, w * 1.12, 0.6));
    // Windows, a few of them lit against the gloom.
    const double win = std::max(0.9, w * 0.12);
    const int columns = std::max(1, static_cast<int>(w / (win * 2.6)));
    const int floors = std::max(1, static_cast<int>(h / (win * 2.8)));
    for (int f = 0; f < floors; ++f) {
        for (int c = 0; c < columns; ++c) {
            const double wx = x + (c + 0.5) * w / columns - win * 0.5;
            const double wy = top + (f + 0.5) * h / floors - win * 0.6;
            const bool lit = hash01(row * 1000 + index, 20 + f * 8 + c, kSeed + 12) < 0.12;
            p.setBrush(lit ? QColor(0xE0, 0xC4, 0x70) : colourOf(hexRgb(0x2A2622)));
            p.drawRect(QRectF(wx, wy, win, win * 1.2));
        }
    }
}

void churchTower(QPainter& p, double x, double base) {
    const double w = 7.0;
    const double h = 26.0;
    p.setPen(Qt::NoPen);
    p.setBrush(colourOf(hexRgb(0x8A8272)));
    p.drawRect(QRectF(x + w, base - h + 2.0, 2.5, h - 2.0));
    p.setBrush(colourOf(hexRgb(0xB4AC98)));
    p.drawRect(QRectF(x, base - h, w, h));
    QPainterPath spire;
    spire.moveTo(x - 0.5, base - h);
    spire.lineTo(x + w * 0.5, base - h - 11.0);
    spire.lineTo(x + w + 2.5, base - h + 1.0);
    spire.lineTo(x + w + 0.5, base - h);
    spire.closeSubpath();
    p.setBrush(colourOf(hexRgb(0x4E3A30)));
    p.drawPath(spire);
    p.setBrush(colourOf(hexRgb(0x221E1A)));
    p.drawRect(QRectF(x + 2.3, base - h + 3.0, 2.4, 3.5));
    p.drawRect(QRectF(x + 2.6, base - h + 12.0, 1.8, 2.5));
}

void tree(QPainter& p, double x, double base, double size) {
    p.setPen(Qt::NoPen);
    p.setBrush(colourOf(hexRgb(0x1E2618)));
    p.drawEllipse(QRectF(x - size * 0.5, base - size * 1.3, size, size * 1.3));
    p.setBrush(colourOf(hexRgb(0x2C3622)));
    p.drawEllipse(QRectF(x - size * 0.4, base - size * 1.25, size * 0.5, size * 0.7));
}

void drawTown(QPainter& p) {
    // Rows of houses from the far edge of the town, small and high on the slope,
    // down to the nearest, large ones at the bottom edge.
    for (int row = 0; row < 6; ++row) {
        const double depth = row / 5.0;
        const double rowBase = 108.0 + row * 8.5;
        const double scale = 0.55 + 0.9 * depth;
        double x = -6.0 + 8.0 * hash01(row, 0, kSeed + 13);
        int index = 0;
        while (x < kWidth + 4.0) {
            const double w = scale * (7.0 + 6.0 * hash01(row, index * 4 + 1, kSeed + 13));
            const double h = scale * (5.0 + 4.0 * hash01(row, index * 4 + 2, kSeed + 13));
            const double base = rowBase + 3.0 * (hash01(row, index * 4 + 3, kSeed + 13) - 0.5);
            if (hash01(row, index * 4 + 4, kSeed + 14) < 0.18) {
                tree(p, x + w * 0.5, base, w * 0.8);
            } else {
                house(p, x, base, w, h, row, index);
            }
            if (row == 2 && index == 16) {
                churchTower(p, x + w + 6.0, base + 1.0);
            }
            x += w * (1.3 + 0.4 * hash01(row, index * 4 + 5, kSeed + 13));
            ++index;
        }
    }
}

}  // namespace

QImage paintStormScene(int scale) {
    QImage image(kStormSceneArea.width() * scale, kStormSceneArea.height() * scale,
                 QImage::Format_RGB32);
    shadePixels(image, image.rect(), scale, QPointF(0, 0), 1, [](double x, double y) {
        Rgb c = land(x, y);
        const double g = (noise::value(x * 1.7, y * 1.7, kSeed + 15) - 0.5) * 0.035;
        return c + Rgb{g, g, g};
    });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    drawTown(p);
    p.end();
    return image;
}

}  // namespace nefelio::assets
