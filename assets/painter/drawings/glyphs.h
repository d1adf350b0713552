// Plain capital letters drawn as stroke paths, so that lettering in the pictures
// needs no font and looks the same everywhere.
#pragma once

#include <QPainterPath>
#include <QRectF>

namespace nefelio::assets {

// The centre lines of capital `letter` fitted to `box`; stroke them with a pen.
// Letters without a shape give an empty path.
QPainterPath letterStrokes(char letter, const QRectF& box);

}  // namespace nefelio::assets
