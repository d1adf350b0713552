// The painted pictures built into the program, ready to draw.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

#include "assets/picture_catalogue.h"

namespace nefelio::platform::qt {

// The scale of the art for screens of `devicePixelRatio`: 2 from 1.5 up, else 1.
int pictureScale(qreal devicePixelRatio);

// The picture painted for screens of `devicePixelRatio`, at that scale's size in
// pixels: draw it into its catalogue size in logical pixels. It reads the pixels
// where the program holds them: nothing is decoded or copied.
const QImage& picture(assets::PictureId id, qreal devicePixelRatio);

// A window icon of the picture at the one scale the screen needs.
QIcon iconOf(assets::PictureId id, qreal devicePixelRatio);

// The program's icon, `icon_main`, for the screens at hand.
QIcon programIcon();

// The custom pointer made of `pointer_exit`, hot spot at its arrow's tip.
QCursor exitPointer(qreal devicePixelRatio);

}  // namespace nefelio::platform::qt
