#include "assets/painter/drawings/small_bitmaps.h"

#include <cmath>
#include <functional>

#include "assets/painter/kit/geometry.h"
#include "assets/painter/kit/shading.h"

namespace nefelio::assets {
namespace {

// The grey line that sets off the arrow's outline along its upper slanted edge.
constexpr QRgb kArrowRule = 0xFF808080;
// Columns (in 1x pixels from the base) that the grey line runs along.
constexpr int kArrowRuleColumns = 8;

// The arrow pointing right, 10 x 20 at 1x: column x holds red from row x down to
// the mirrored row, so the base fills the left edge and the point is the two
// middle pixels of the right edge. At 2x the slope stays one row per column, so
// the edges come out twice as fine. The grey rule lies one line-width below the
// upper edge, leaving a red outline of that width above it.
QImage arrowRight(int scale) {
    const int w = 10 * scale;
    const int h = 20 * scale;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kButtonFace);
    for (int x = 0; x < w; ++x) {
        const int top = x;
        const int bottom = h - 1 - x;
        for (int y = top; y <= bottom; ++y) {
            image.setPixel(x, y, kArrowRed);
        }
        if (x < kArrowRuleColumns * scale) {
            for (int y = top + scale; y < top + 2 * scale && y <= bottom; ++y) {
                image.setPixel(x, y, kArrowRule);
            }
        }
    }
    return image;
}

// Turns the arrow a quarter turn: counter-clockwise points it up, with its
// upper edge becoming the left one; clockwise points it down, its upper edge
// becoming the right one.
QImage quarterTurn(const QImage& source, bool clockwise) {
    QImage out(source.height(), source.width(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = source.pixel(x, y);
            if (clockwise) {
                out.setPixel(source.height() - 1 - y, x, c);
            } else {
                out.setPixel(y, source.width() - 1 - x, c);
            }
        }
    }
    return out;
}

// --- round buttons ------------------------------------------------------------

constexpr double kCentreX = 18.0;
constexpr double kCentreY = 17.0;
constexpr double kDiscRadius = 15.6;
constexpr double kBevel = 2.2;
// Light from the upper left.
constexpr double kLightX = -0.7071;
constexpr double kLightY = -0.7071;

const Rgb kGround = hexRgb(0xC0C0C0);

// How much a surface whose outward direction is (nx, ny) faces the light, -1..1.
double facing(double nx, double ny) {
    return nx * kLightX + ny * kLightY;
}

// The raised disc with everything on its face given by `face`.
Rgb button(double x, double y, const std::function<Rgb(double, double)>& face) {
    const double dx = x - kCentreX;
    const double dy = y - kCentreY;
    const double r = std::hypot(dx, dy);
    if (r > kDiscRadius) {
        // A soft shadow falls to the lower right on the ground.
        const double sx = x - kCentreX - 1.2;
        const double sy = y - kCentreY - 1.2;
        const double sr = std::hypot(sx, sy);
        const double shadow = smoothstep(kDiscRadius + 1.4, kDiscRadius, sr);
        return mix(kGround, hexRgb(0x8C8C8C), shadow * 0.7);
    }
    const double f = r > 0.0 ? facing(dx / r, dy / r) : 0.0;
    if (r > kDiscRadius - 0.8) {
        // The outer edge: dark, darkest at the lower right.
        return mix(hexRgb(0x202020), hexRgb(0x707070), 0.5 + 0.5 * f);
    }
    if (r > kDiscRadius - 0.8 - kBevel) {
        // The rounded rim: white towards the light, dark grey away from it.
        return mix(hexRgb(0x505050), hexRgb(0xFFFFFF), smoothstep(-0.8, 0.6, f));
    }
    return face(x, y);
}

// The disc's face: a gentle dome, lighter at the upper left.
Rgb dome(double x, double y) {
    const double t = ((x - kCentreX) * kLightX + (y - kCentreY) * kLightY) / kDiscRadius;
    return mix(hexRgb(0xA8A8A8), hexRgb(0xD0D0D0), 0.5 + 0.5 * t);
}

// Distance from (x, y) to the segment a-b, and the direction from the segment
// to the point.
struct Nearest {
    double distance;
    double nx;
    double ny;
};

Nearest fromSegment(double x, double y, QPointF a, QPointF b) {
    const SegmentNearest n = nearestOnSegment(QPointF(x, y), a, b);
    const double d = n.distance;
    return {d, d > 0.0 ? n.dx / d : 0.0, d > 0.0 ? n.dy / d : 0.0};
}

// A raised shape on the face, given by its distance field: lit bevel at the upper
// left, dark bevel and a cast shadow at the lower right. The light here stands
// higher than for the rim so that edges running from upper left to lower right
// are told apart too.
Rgb embossed(Rgb base, Rgb top, const std::function<Nearest(double, double)>& field,
             double halfWidth, double x, double y) {
    constexpr double kReliefLightX = -0.5;
    constexpr double kReliefLightY = -0.866;
    const Nearest n = field(x, y);
    if (n.distance <= halfWidth) {
        const double edge = halfWidth - n.distance;
        if (edge < 1.3) {
            const double f = n.nx * kReliefLightX + n.ny * kReliefLightY;
            return mix(hexRgb(0x505050), hexRgb(0xFFFFFF), smoothstep(-0.6, 0.6, f));
        }
        return top;
    }
    const Nearest s = field(x - 0.8, y - 1.4);
    if (s.distance <= halfWidth) {
        return base * 0.72;
    }
    return base;
}

Nearest crossField(double x, double y) {
    const Nearest a = fromSegment(x, y, {9.5, 8.5}, {26.5, 25.5});
    const Nearest b = fromSegment(x, y, {26.5, 8.5}, {9.5, 25.5});
    return a.distance < b.distance ? a : b;
}

Rgb clearFace(double x, double y) {
    return embossed(dome(x, y), hexRgb(0xCCCCCC), crossField, 2.9, x, y);
}

// Distance to the outline of a square ring (the picture frame), as a field whose
// "inside" is the ring itself.
Nearest frameField(double x, double y) {
    constexpr double left = 10.5;
    constexpr double top = 10.0;
    constexpr double right = 25.5;
    constexpr double bottom = 24.0;
    const Nearest edges[4] = {
        fromSegment(x, y, {left, top}, {right, top}),
        fromSegment(x, y, {right, top}, {right, bottom}),
        fromSegment(x, y, {right, bottom}, {left, bottom}),
        fromSegment(x, y, {left, bottom}, {left, top}),
    };
    Nearest best = edges[0];
    for (const Nearest& e : edges) {
        if (e.distance < best.distance) {
            best = e;
        }
    }
    return best;
}

Rgb photosFace(double x, double y) {
    // Inside the frame: a mid-grey field with a white-edged print in its centre.
    if (x > 12.3 && x < 23.7 && y > 11.8 && y < 22.2) {
        const bool print = x > 14.6 && x < 21.4 && y > 14.2 && y < 19.8;
        if (print) {
            const bool edge = x < 15.6 || x > 20.4 || y < 15.2 || y > 18.8;
            return edge ? hexRgb(0xFFFFFF) : hexRgb(0x9C9C9C);
        }
        // The print casts a faint shadow on the field.
        const bool shade = x > 15.4 && x < 22.2 && y > 15.0 && y < 20.6;
        return shade ? hexRgb(0x686868) : hexRgb(0x808080);
    }
    return embossed(dome(x, y), hexRgb(0xC8C8C8), frameField, 1.9, x, y);
}

QImage paintButton(int scale, Rgb (*face)(double, double)) {
    QImage image(36 * scale, 34 * scale, QImage::Format_RGB32);
    shadePixels(image, image.rect(), scale, QPointF(0, 0), 4,
                [face](double x, double y) { return button(x, y, face); });
    return image;
}

}  // namespace

QImage paintArrowRight(int scale) {
    return arrowRight(scale);
}

QImage paintMarkerUp(int scale) {
    return quarterTurn(arrowRight(scale), false);
}

QImage paintMarkerDown(int scale) {
    return quarterTurn(arrowRight(scale), true);
}

QImage paintButtonClear(int scale) {
    return paintButton(scale, clearFace);
}

QImage paintButtonPhotos(int scale) {
    return paintButton(scale, photosFace);
}

}  // namespace nefelio::assets
