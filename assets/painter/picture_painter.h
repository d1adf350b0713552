// Paints the program's pictures: the one door to the painter for its tools and
// tests. The pictures are in photographs/ and drawings/, painted with kit/.
// Deterministic: the same picture and scale give the same pixels on every run.
#pragma once

#include <QImage>

#include "assets/picture_catalogue.h"

namespace nefelio::assets {

// Paints `id` at `scale` (1 or 2) times its catalogue size. Bitmaps come back as
// opaque RGB32 images, icons as ARGB32 images whose alpha is either 0 or 255.
QImage paintPicture(PictureId id, int scale);

// Paints the program icon square at `size` pixels for the desktop's icon theme.
QImage paintProgramIcon(int size);

}  // namespace nefelio::assets
