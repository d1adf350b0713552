// Draws a window model with a QPainter, back to front, in logical pixels.
#pragma once

#include <QPainter>

#include "platform/window.h"

namespace nefelio::platform::qt {

// Paints the inside of `model` with its top-left corner at the painter's origin.
// `devicePixelRatio` selects the resolution of the pictures. Only controls that
// reach into `exposed` (logical pixels from the inside's corner) are drawn.
void paintWindow(QPainter& painter, const Window& model, qreal devicePixelRatio,
                 const QRectF& exposed = QRectF(-1e6, -1e6, 2e6, 2e6));

QColor toQColor(Colour colour);

}  // namespace nefelio::platform::qt
