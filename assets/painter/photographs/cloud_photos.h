// The six cloud photographs, each rendered with the kit (sky_volume), three as a
// cloud volume lit by the sun and the sky and three as a layer seen in
// perspective, with its land and trees, in the shared three-line frame.
#pragma once

#include <QImage>

#include "assets/picture_catalogue.h"

namespace nefelio::assets {

// Paints photograph `id` whole, frame included, as an opaque RGB32 image.
QImage paintCloudPhoto(PictureId id, int scale);

}  // namespace nefelio::assets
