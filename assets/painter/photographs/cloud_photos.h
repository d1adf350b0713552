// The six cloud photographs, each rendered with the kit (sky_volume), most as a
// cloud volume lit by the sun and the sky, with its land and trees, in the shared
// three-line frame.
#pragma once

#include <QImage>

#include "assets/picture_catalogue.h"

namespace nefelio::assets {

// Paints photograph `id` whole, frame included, as an opaque RGB32 image.
QImage paintCloudPhoto(PictureId id, int scale);

}  // namespace nefelio::assets
