// The adapter's one conversion between the model's twips and the toolkit's logical
// pixels (15 twips a pixel at 96 dots per inch). Whole pixels are rounded to the
// nearest; a rectangle in whole pixels is the smallest that covers the model's.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <cmath>

#include "platform/geometry.h"

namespace nefelio::platform::qt {

inline constexpr double kTwipsPerPixelF = kTwipsPerPixel;

// Exact, for painting.
inline QRectF toPixelsF(const Rect& r) {
    return {r.left / kTwipsPerPixelF, r.top / kTwipsPerPixelF, r.width / kTwipsPerPixelF,
            r.height / kTwipsPerPixelF};
}

// Whole pixels: a length or a position, rounded to the nearest.
inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixelF));
}
inline QSize toPixels(Size s) {
    return {toPixels(s.width), toPixels(s.height)};
}

// The whole pixels that cover a rectangle of the model.
inline QRect coveringPixels(const Rect& r) {
    const int left = static_cast<int>(std::floor(r.left / kTwipsPerPixelF));
    const int top = static_cast<int>(std::floor(r.top / kTwipsPerPixelF));
    const int right = static_cast<int>(std::ceil(r.right() / kTwipsPerPixelF));
    const int bottom = static_cast<int>(std::ceil(r.bottom() / kTwipsPerPixelF));
    return {left, top, right - left, bottom - top};
}

// From the toolkit: whole pixels to twips, and a point to the twip it falls in.
inline int toTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}
inline Size toTwips(QSize s) {
    return {toTwips(s.width()), toTwips(s.height())};
}
inline Point toTwips(QPointF p) {
    return {static_cast<int>(std::floor(p.x() * kTwipsPerPixelF)),
            static_cast<int>(std::floor(p.y() * kTwipsPerPixelF))};
}

}  // namespace nefelio::platform::qt
