// The five icons (two exit doors, the exit pointer, the main and the help icon),
// drawn pixel by pixel in the 16-colour palette, and the program icon for the
// desktop in full colour at any size.
#pragma once

#include <QImage>

#include "assets/picture_catalogue.h"

namespace nefelio::assets {

// Paints icon `id` at `scale`: 32 x 32 times scale, ARGB32, at most 16 colours,
// alpha 0 or 255.
QImage paintIcon(PictureId id, int scale);

// The main icon's design at `size` x `size` pixels, smoothed, fully opaque.
QImage paintMainIconArt(int size);

}  // namespace nefelio::assets
