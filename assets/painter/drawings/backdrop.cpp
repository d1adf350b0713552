#include "assets/painter/drawings/backdrop.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

#include "assets/painter/drawings/glyphs.h"
#include "assets/painter/drawings/storm_scene.h"
#include "assets/painter/kit/noise.h"
#include "assets/painter/kit/shading.h"
#include "assets/picture_catalogue.h"
#include "main_window/backdrop_places.h"
#include "platform/geometry.h"

namespace nefelio::assets {
namespace {

using noise::fbm;

// The base of this picture's noise seeds: each of its seeds is kSeed plus an offset
// of its own.
constexpr std::uint32_t kSeed = 300;

// The backdrop is as large as the catalogue says, and the pictures are cut from it
// at their catalogue sizes where the main window shows them over it.
constexpr PictureInfo kBackground = pictureInfo(PictureId::Background);
constexpr PictureInfo kPanel = pictureInfo(PictureId::ExplanationPanel);
constexpr PictureInfo kScrewExit = pictureInfo(PictureId::ScrewExit);
static_assert(kBackgroundWidth == kBackground.width && kBackgroundHeight == kBackground.height);

// A picture's place in the main window, from the backdrop's own, in pixels.
constexpr QPoint placeOverBackground(platform::Rect place) {
    using main_window::kBackgroundPlace;
    return {(place.left - kBackgroundPlace.left) / platform::kTwipsPerPixel,
            (place.top - kBackgroundPlace.top) / platform::kTwipsPerPixel};
}
// Whether the window shows `picture` at its own size, in whole pixels, at `place`.
constexpr bool shownWhole(platform::Rect place, const PictureInfo& picture) {
    return place.width == picture.width * platform::kTwipsPerPixel &&
           place.height == picture.height * platform::kTwipsPerPixel &&
           (place.left - main_window::kBackgroundPlace.left) % platform::kTwipsPerPixel == 0 &&
           (place.top - main_window::kBackgroundPlace.top) % platform::kTwipsPerPixel == 0;
}
static_assert(shownWhole(main_window::kBackgroundPlace, kBackground));
static_assert(shownWhole(main_window::kExplanationPanelPlace, kPanel));
static_assert(shownWhole(main_window::kScrewExitPlace, kScrewExit));
static_assert(kPanelOffset == placeOverBackground(main_window::kExplanationPanelPlace),
              "the explanation panel must be cut where the window shows `contorno`");
static_assert(kScrewExitOffset == placeOverBackground(main_window::kScrewExitPlace),
              "the exit screw must be cut where the window shows `salir`");

// Rows of canvas above the background's first row.
constexpr int kRowsAbove = -kScrewExitOffset.y();
constexpr int kCanvasHeight = kBackgroundHeight + kRowsAbove;

// --- plaster ------------------------------------------------------------------

// Height of the plaster: a soft mottle, fine horizontal streaks from the trowel
// and a little grit.
double plasterHeight(double x, double y) {
    const double mottle = fbm(x * 0.06, y * 0.07, kSeed + 1, 3);
    const double streaks = fbm(x * 0.02, y * 0.7, kSeed + 2, 2);
    const double grit = noise::value(x * 0.9, y * 0.9, kSeed + 3);
    return 0.6 * mottle + 0.3 * streaks + 0.15 * grit;
}

// The vertical line of raised letters down the right side.
constexpr std::string_view kSideLetters = "NEFELIO";
constexpr double kLettersLeft = 497.0;
constexpr double kLettersWidth = 21.0;
constexpr double kLettersTop = 75.0;
constexpr double kLettersBottom = 318.0;
constexpr double kLetterHeight = 25.0;
constexpr double kLetterStroke = 4.2;

// A blurred mask of the letters at `scale`, in canvas pixels: the height of the
// raised lettering.
QImage letterRelief(int scale) {
    QImage mask(kBackgroundWidth * scale, kCanvasHeight * scale, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.translate(0, kRowsAbove);
    QPen pen(Qt::white, kLetterStroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double pitch = (kLettersBottom - kLettersTop - kLetterHeight) /
                         static_cast<double>(kSideLetters.size() - 1);
    for (std::size_t i = 0; i < kSideLetters.size(); ++i) {
        const QRectF box(kLettersLeft + kLetterStroke / 2,
                         kLettersTop + static_cast<double>(i) * pitch + kLetterStroke / 2,
                         kLettersWidth - kLetterStroke, kLetterHeight - kLetterStroke);
        p.drawPath(letterStrokes(kSideLetters[i], box));
    }
    p.end();
    // Soften the edges into a rounded relief: a box blur of one 1x pixel each way.
    QImage soft = mask;
    const int r = scale;
    for (int pass = 0; pass < 2; ++pass) {
        const QImage src = soft;
        for (int y = 0; y < src.height(); ++y) {
            uchar* out = soft.scanLine(y);
            for (int x = 0; x < src.width(); ++x) {
                int sum = 0;
                int n = 0;
                for (int d = -r; d <= r; ++d) {
                    const int sx = pass == 0 ? x + d : x;
                    const int sy = pass == 0 ? y : y + d;
                    if (sx >= 0 && sy >= 0 && sx < src.width() && sy < src.height()) {
                        sum += src.constScanLine(sy)[sx];
                        ++n;
                    }
                }
                out[x] = static_cast<uchar>(sum / n);
            }
        }
    }
    return soft;
}

double reliefAt(const QImage& relief, double px, double py) {
    const int x = std::clamp(static_cast<int>(std::floor(px)), 0, relief.width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(py)), 0, relief.height() - 1);
    return relief.constScanLine(y)[x] / 255.0;
}

Rgb plaster(double x, double y, const QImage& relief, int scale) {
    // Embossed: lit from the upper left.
    const double h0 = plasterHeight(x - 0.5, y - 0.5);
    const double h1 = plasterHeight(x + 0.5, y + 0.5);
    const double tone = 0.82 + 0.05 * (fbm(x * 0.01, y * 0.012, kSeed + 4, 2) - 0.5);
    double shade = tone + (h0 - h1) * 0.75;
    // The raised letters: their slope, lit from the upper left like the plaster,
    // strong enough to stand out of the plaster's own grain at 1x.
    const double cx = x * scale;
    const double cy = (y + kRowsAbove) * scale;
    const double d = scale;
    const double gx = reliefAt(relief, cx + d - 1, cy) - reliefAt(relief, cx - d, cy);
    const double gy = reliefAt(relief, cx, cy + d - 1) - reliefAt(relief, cx, cy - d);
    shade += (gx * 0.6 + gy * 0.8) * 0.62;
    const Rgb warm = hexRgb(0xCDCBC4);
    return warm * (shade / 0.8);
}

// --- frame --------------------------------------------------------------------

// The inside edge of the frame: a rectangle with rounded corners.
constexpr double kInnerLeft = kFrameWidth;
constexpr double kInnerTop = kFrameWidth;
constexpr double kInnerRight = kBackgroundWidth - kFrameWidth;
constexpr double kInnerBottom = kBackgroundHeight - kFrameWidth;
constexpr double kInnerRadius = 10.0;
// Along the right and bottom edges the tube is narrower; the flat strip fills the rest.
constexpr double kNarrowTube = kFrameWidth - kFlatStrip;

struct FrameDistance {
    double outside;  // distance outwards from the inner edge (negative inside)
    double gx;       // outward direction
    double gy;
};

FrameDistance frameDistance(double x, double y) {
    const double cx = (kInnerLeft + kInnerRight) / 2.0;
    const double cy = (kInnerTop + kInnerBottom) / 2.0;
    const double hx = (kInnerRight - kInnerLeft) / 2.0 - kInnerRadius;
    const double hy = (kInnerBottom - kInnerTop) / 2.0 - kInnerRadius;
    const double px = x - cx;
    const double py = y - cy;
    const double qx = std::abs(px) - hx;
    const double qy = std::abs(py) - hy;
    const double sx = px < 0 ? -1.0 : 1.0;
    const double sy = py < 0 ? -1.0 : 1.0;
    if (qx > 0.0 && qy > 0.0) {
        const double len = std::hypot(qx, qy);
        return {len - kInnerRadius, sx * qx / len, sy * qy / len};
    }
    if (qx > qy) {
        return {qx - kInnerRadius, sx, 0.0};
    }
    return {qy - kInnerRadius, 0.0, sy};
}

// The frame's dark metal, shaded like a tube lit from the upper left.
Rgb tube(const FrameDistance& f, double x, double y) {
    const double wx = f.gx < 0 ? kFrameWidth : kNarrowTube;
    const double wy = f.gy < 0 ? kFrameWidth : kNarrowTube;
    const double width = f.gx * f.gx * wx + f.gy * f.gy * wy;
    const double across = 2.0 * clamp01(f.outside / width) - 1.0;  // -1 inner edge, 1 outer
    const double nx = across * f.gx;
    const double ny = across * f.gy;
    const double nz = std::sqrt(std::max(0.0, 1.0 - across * across));
    constexpr double lx = -0.48;
    constexpr double ly = -0.58;
    constexpr double lz = 0.66;
    const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
    // Half-way vector between the light and the eye.
    const double hl = std::sqrt(lx * lx + ly * ly + (lz + 1) * (lz + 1));
    const double specular = std::pow(std::max(0.0, (nx * lx + ny * ly + nz * (lz + 1)) / hl), 18.0);
    // Brushed along the tube.
    const double along = std::abs(f.gx) > std::abs(f.gy) ? y : x;
    const double brushed = fbm(along * 0.04, f.outside * 1.3, kSeed + 5, 3) - 0.5;
    const double v = 0.10 + 0.34 * diffuse + 0.42 * specular + 0.06 * brushed;
    return Rgb{v * 0.97, v, v * 1.04};
}

// Plaster inside, the frame around it, the flat strips at the right and bottom.
Rgb backdropBase(double x, double y, const QImage& relief, int scale) {
    if (x >= kBackgroundWidth - kFlatStrip || y >= kBackgroundHeight - kFlatStrip) {
        return fromQRgb(kFlatStripColour);
    }
    const FrameDistance f = frameDistance(x, y);
    // Coverage of the frame over a pixel, for a smooth inner edge.
    const double cover = clamp01(f.outside * scale + 0.5);
    if (cover >= 1.0) {
        return tube(f, x, y);
    }
    Rgb wall = plaster(x, y, relief, scale);
    // The frame casts a soft shadow onto the plaster, deeper below and right of
    // its upper and left sides.
    const double towardsLight = -(f.gx * -0.48 + f.gy * -0.58);
    const double reach = 2.0 + 3.0 * clamp01(-towardsLight);
    wall = wall * (1.0 - 0.35 * smoothstep(-reach, 0.0, f.outside));
    if (cover <= 0.0) {
        return wall;
    }
    return mix(wall, tube(f, x, y), cover);
}

// --- screws ---------------------------------------------------------------------

Paint screw(QPointF centre, double x, double y) {
    const double dx = x - centre.x();
    const double dy = y - centre.y();
    const double r = std::hypot(dx, dy);
    if (r > kScrewReach) {
        return {};
    }
    const double facing = r > 0.0 ? (dx * -0.7071 + dy * -0.7071) / r : 0.0;
    if (r > kScrewRadius) {
        // A faint shadow around the head, deeper at the lower right.
        const double t = (r - kScrewRadius) / (kScrewReach - kScrewRadius);
        return {hexRgb(0x0A0A0A), (1.0 - t) * (0.35 - 0.3 * facing)};
    }
    if (r > kScrewRadius - 1.3) {
        // The lighter ring of the countersink.
        return {mix(hexRgb(0x4A4A4A), hexRgb(0xB4B4B4), 0.5 + 0.5 * facing), 1.0};
    }
    // The slot: slanted from the lower left to the upper right, white, with a dark
    // lower edge.
    constexpr double ux = 0.8192;  // 35 degrees above the horizontal
    constexpr double uy = -0.5736;
    const double along = dx * ux + dy * uy;
    const double across = dx * -uy + dy * ux;
    if (std::abs(along) < kScrewRadius - 1.6) {
        if (std::abs(across) < 0.75) {
            return {hexRgb(0xF4F4F4), 1.0};
        }
        if (across >= 0.75 && across < 1.3) {
            return {hexRgb(0x0C0C0C), 1.0};
        }
    }
    // The dark, domed head with a soft highlight at the upper left.
    const double dome = 0.5 + 0.5 * facing * (r / kScrewRadius);
    const double spot = std::exp(-(std::pow(dx + 2.0, 2) + std::pow(dy + 2.0, 2)) / 3.0);
    Rgb head = mix(hexRgb(0x161616), hexRgb(0x3E3E3E), dome);
    return {mix(head, hexRgb(0x7A7A7A), spot * 0.6), 1.0};
}

// --- balloons -------------------------------------------------------------------

constexpr std::array<double, 4> kBalloonCentres{228.0, 284.5, 341.0, 397.0};
constexpr std::string_view kBalloonLetters = "NUBE";
constexpr double kBalloonTop = 30.0;
constexpr double kBalloonRadius = 12.5;

QPainterPath envelope(double cx) {
    const double cy = kBalloonTop + kBalloonRadius;
    QPainterPath path;
    path.moveTo(cx - 3.2, 54.5);
    path.cubicTo(cx - 6.0, 52.0, cx - kBalloonRadius, 48.0, cx - kBalloonRadius, cy);
    path.arcTo(QRectF(cx - kBalloonRadius, kBalloonTop, 2 * kBalloonRadius, 2 * kBalloonRadius),
               180.0, -180.0);
    path.cubicTo(cx + kBalloonRadius, 48.0, cx + 6.0, 52.0, cx + 3.2, 54.5);
    path.closeSubpath();
    return path;
}

// A jagged bolt of light following an arc around a balloon.
QPainterPath lightning(double cx, double cy, double rx, double ry, double from, double to,
                       std::uint32_t seed) {
    QPainterPath path;
    const int steps = 9;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        const double jitter = (noise::hash01(i, 0, seed) - 0.5) * 6.0;
        const double rr = 1.0 + jitter / rx;
        const QPointF p(cx + std::cos(a) * rx * rr, cy + std::sin(a) * ry * rr);
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    return path;
}

void drawBalloons(QPainter& p) {
    for (std::size_t i = 0; i < kBalloonCentres.size(); ++i) {
        const double cx = kBalloonCentres[i];
        const double cy = kBalloonTop + kBalloonRadius;
        // A soft shadow on the wall.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawPath(envelope(cx + 2.5).translated(0, 2.5));
        // Ropes and basket.
        p.setPen(QPen(QColor(0x3A, 0x32, 0x28), 0.6));
        p.drawLine(QPointF(cx - 3.0, 54.5), QPointF(cx - 2.2, 59.0));
        p.drawLine(QPointF(cx + 3.0, 54.5), QPointF(cx + 2.2, 59.0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6E, 0x48, 0x22));
        p.drawRect(QRectF(cx - 2.6, 58.8, 5.2, 3.4));
        p.setBrush(QColor(0x4A, 0x30, 0x16));
        p.drawRect(QRectF(cx - 2.6, 58.8, 5.2, 0.8));
        // The envelope, lit from the upper left.
        QRadialGradient shine(QPointF(cx - 4.5, cy - 5.0), 19.0);
        shine.setColorAt(0.0, QColor(0xF2, 0xFA, 0xA0));
        shine.setColorAt(0.35, QColor(0xC4, 0xDC, 0x3A));
        shine.setColorAt(0.8, QColor(0x86, 0xA0, 0x1C));
        shine.setColorAt(1.0, QColor(0x58, 0x6C, 0x10));
        p.setBrush(shine);
        p.drawPath(envelope(cx));
        // Seams between the gores.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x70, 0x86, 0x18, 150), 0.5));
        for (double k : {-0.55, 0.0, 0.55}) {
            QPainterPath seam;
            seam.moveTo(cx, kBalloonTop + 0.3);
            seam.cubicTo(cx + k * kBalloonRadius * 1.3, kBalloonTop + 6.0,
                         cx + k * kBalloonRadius * 1.2, cy + 6.0, cx + k * 3.0, 54.0);
            p.drawPath(seam);
        }
        // The red letter.
        QPen letterPen(QColor(0xD8, 0x10, 0x10), 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(letterPen);
        p.drawPath(letterStrokes(kBalloonLetters[i], QRectF(cx - 4.0, cy - 4.5, 8.0, 9.5)));
        // The two inner balloons are caught in lightning.
        if (i == 1 || i == 2) {
            const std::uint32_t seed = kSeed + 20 + static_cast<std::uint32_t>(i) * 7;
            const QPainterPath bolts[] = {
                lightning(cx, cy + 1.0, 15.5, 16.0, 3.5, 5.4, seed),
                lightning(cx, cy + 1.0, 15.0, 15.5, -1.2, 0.9, seed + 1),
                lightning(cx, cy, 13.5, 7.0, 2.6, 0.6, seed + 2),
            };
            for (const QPainterPath& bolt : bolts) {
                p.setPen(QPen(QColor(0x90, 0xC4, 0xFF, 170), 2.2, Qt::SolidLine, Qt::RoundCap,
                              Qt::RoundJoin));
                p.drawPath(bolt);
                p.setPen(QPen(QColor(0xD8, 0xEC, 0xFF), 1.0, Qt::SolidLine, Qt::RoundCap,
                              Qt::RoundJoin));
                p.drawPath(bolt);
            }
        }
    }
}

// --- the photograph ------------------------------------------------------------

// How much of the photograph shows at a point: fading out over the last pixels
// of each edge, raggedly.
double feather(double x, double y) {
    const double w = kStormSceneArea.width();
    const double h = kStormSceneArea.height();
    const double edge = std::min(std::min(x, w - x), std::min(y, h - y));
    const double ragged = 8.0 * (fbm(x * 0.05, y * 0.05, kSeed + 30, 3) - 0.5);
    return smoothstep(0.0, 16.0, edge + ragged - 2.0);
}

void blendStormScene(QImage& canvas, int scale) {
    const QImage scene = paintStormScene(scale);
    const int left = kStormSceneArea.left() * scale;
    const int top = (kStormSceneArea.top() + kRowsAbove) * scale;
    for (int j = 0; j < scene.height(); ++j) {
        auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(top + j));
        const auto* in = reinterpret_cast<const QRgb*>(scene.constScanLine(j));
        for (int i = 0; i < scene.width(); ++i) {
            const double a = feather((i + 0.5) / scale, (j + 0.5) / scale);
            if (a <= 0.0) {
                continue;
            }
            out[left + i] = toQRgb(mix(fromQRgb(out[left + i]), fromQRgb(in[i]), a));
        }
    }
}

// --- the whole canvas ----------------------------------------------------------

QImage paintCanvasAfresh(int scale) {
    QImage canvas(kBackgroundWidth * scale, kCanvasHeight * scale, QImage::Format_RGB32);
    const QImage relief = letterRelief(scale);
    const QPointF origin(0, kRowsAbove);
    shadePixels(canvas, canvas.rect(), scale, origin, 1,
                [&relief, scale](double x, double y) { return backdropBase(x, y, relief, scale); });
    blendStormScene(canvas, scale);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(0, kRowsAbove);
        drawBalloons(p);
    }
    for (const QPointF& c : kScrewCentres) {
        const QRect area(static_cast<int>(std::floor((c.x() - kScrewReach) * scale)),
                         static_cast<int>(std::floor((c.y() - kScrewReach + kRowsAbove) * scale)),
                         static_cast<int>(std::ceil(2 * kScrewReach * scale)) + 1,
                         static_cast<int>(std::ceil(2 * kScrewReach * scale)) + 1);
        paintOver(canvas, area, scale, origin, 4,
                  [c](double x, double y) { return screw(c, x, y); });
    }
    return canvas;
}

// The canvas at each scale, painted once.
const QImage& canvas(int scale) {
    static std::mutex lock;
    static std::map<int, QImage> painted;
    const std::lock_guard<std::mutex> guard(lock);
    auto it = painted.find(scale);
    if (it == painted.end()) {
        it = painted.emplace(scale, paintCanvasAfresh(scale)).first;
    }
    return it->second;
}

// The panel: a rounded grey blank with slightly uneven, soft edges.
Paint panelBlank(double x, double y) {
    constexpr double w = 433.0;
    constexpr double h = 78.0;
    constexpr double inset = 4.2;
    constexpr double radius = 13.0;
    const double qx = std::abs(x - w / 2) - (w / 2 - inset - radius);
    const double qy = std::abs(y - h / 2) - (h / 2 - inset - radius);
    const double outside =
        std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
    const double uneven = 2.2 * (fbm(x * 0.045, y * 0.045, kSeed + 40, 3) - 0.5);
    const double cover = smoothstep(0.9, -0.9, outside + uneven);
    return {fromQRgb(kPanelGrey), cover};
}

}  // namespace

QImage paintBackdropCanvas(int scale) {
    return paintCanvasAfresh(scale);
}

QImage paintBackground(int scale) {
    return canvas(scale).copy(0, kRowsAbove * scale, kBackgroundWidth * scale,
                              kBackgroundHeight * scale);
}

QImage paintExplanationPanel(int scale) {
    QImage panel =
        canvas(scale).copy(kPanelOffset.x() * scale, (kPanelOffset.y() + kRowsAbove) * scale,
                           kPanel.width * scale, kPanel.height * scale);
    paintOver(panel, panel.rect(), scale, QPointF(0, 0), 3, panelBlank);
    return panel;
}

QImage paintScrewExit(int scale) {
    return canvas(scale).copy(kScrewExitOffset.x() * scale,
                              (kScrewExitOffset.y() + kRowsAbove) * scale, kScrewExit.width * scale,
                              kScrewExit.height * scale);
}

}  // namespace nefelio::assets
