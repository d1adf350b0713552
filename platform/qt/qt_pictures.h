// The painted pictures built into the program, as pixmaps for the screen.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include "assets/picture_catalogue.h"

namespace nefelio::platform::qt {

// The picture painted for screens of `devicePixelRatio` (2x art from 1.5 up), with
// that ratio set, so that it is drawn at its logical size. Loaded once, shared.
const QPixmap& picture(assets::PictureId id, qreal devicePixelRatio);

// A window icon with every painted size of the picture.
QIcon iconOf(assets::PictureId id);

// The program's icon at all its theme sizes.
QIcon programIcon();

// The custom pointer made of `pointer_exit`, hot spot at its arrow's tip.
QCursor exitPointer(qreal devicePixelRatio);

}  // namespace nefelio::platform::qt
