// Per-pixel painting helpers: a floating-point colour, blending functions and the
// loops that run a colour function over a picture with supersampling.
//
// Colour functions take positions in picture units, which are pixels of the 1x
// picture; at 2x each unit covers two pixels, so the same function paints the same
// scene at twice the resolution.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace nefelio::assets {

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

constexpr Rgb hexRgb(unsigned hex) {
    return {static_cast<double>((hex >> 16) & 0xFF) / 255.0,
            static_cast<double>((hex >> 8) & 0xFF) / 255.0,
            static_cast<double>(hex & 0xFF) / 255.0};
}

inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator*(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
inline Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

inline double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

inline double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

inline Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline int toByte(double v) {
    return static_cast<int>(std::lround(clamp01(v) * 255.0));
}

inline QRgb toQRgb(Rgb c) {
    return qRgb(toByte(c.r), toByte(c.g), toByte(c.b));
}

inline Rgb fromQRgb(QRgb c) {
    return {qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0};
}

// A colour with coverage, for painting over what is already there.
struct Paint {
    Rgb colour;
    double alpha = 0.0;
};

// Calls `visit(x, y)` at the samples x samples points spread evenly over pixel
// (i, j) of an image painted at `scale`: x = (i + (a + 0.5) / samples) / scale -
// origin.x(), likewise y.
template <class Visit>
void forEachSample(int i, int j, double scale, QPointF origin, int samples, Visit&& visit) {
    const double step = 1.0 / (samples * scale);
    for (int b = 0; b < samples; ++b) {
        const double y = static_cast<double>(j) / scale + (b + 0.5) * step - origin.y();
        for (int a = 0; a < samples; ++a) {
            visit(static_cast<double>(i) / scale + (a + 0.5) * step - origin.x(), y);
        }
    }
}

// Calls `visit(pixel, i, j)` for each pixel (i, j) of `area` that lies in `image`
// (RGB32 or ARGB32), with a reference to the pixel.
template <class Visit>
void forEachPixel(QImage& image, const QRect& area, Visit&& visit) {
    const QRect clipped = area.intersected(image.rect());
    for (int j = clipped.top(); j <= clipped.bottom(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = clipped.left(); i <= clipped.right(); ++i) {
            visit(line[i], i, j);
        }
    }
}

// Runs `shader(x, y) -> Rgb` over `area` (image pixels) of `image` (RGB32 or
// ARGB32; alpha is set opaque). Each pixel becomes the mean of its samples
// (forEachSample).
template <class Shader>
void shadePixels(QImage& image, const QRect& area, double scale, QPointF origin, int samples,
                 Shader&& shader) {
    const double norm = 1.0 / (samples * samples);
    forEachPixel(image, area, [&](QRgb& pixel, int i, int j) {
        Rgb sum;
        forEachSample(i, j, scale, origin, samples,
                      [&](double x, double y) { sum = sum + shader(x, y); });
        pixel = toQRgb(sum * norm);
    });
}

// Like shadePixels, for `shader(x, y) -> Paint`: the mean colour is laid over the
// pixel with the mean coverage; pixels the shader leaves uncovered keep their
// colour exactly.
template <class Shader>
void paintOver(QImage& image, const QRect& area, double scale, QPointF origin, int samples,
               Shader&& shader) {
    const double norm = 1.0 / (samples * samples);
    forEachPixel(image, area, [&](QRgb& pixel, int i, int j) {
        Rgb sum;
        double alpha = 0.0;
        forEachSample(i, j, scale, origin, samples, [&](double x, double y) {
            const Paint p = shader(x, y);
            sum = sum + p.colour * p.alpha;
            alpha += p.alpha;
        });
        if (alpha > 0.0) {
            pixel = toQRgb(mix(fromQRgb(pixel), sum * (1.0 / alpha), alpha * norm));
        }
    });
}

}  // namespace nefelio::assets
