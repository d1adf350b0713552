// The six cloud photographs, painted from layered noise and lit by hand, each in
// the shared three-line frame.
#pragma once

#include <QImage>

#include "assets/picture_catalogue.h"

namespace nefelio::assets {

// True for the six photograph pictures.
bool isCloudPhoto(PictureId id);

// Paints photograph `id` whole, frame included, as an opaque RGB32 image.
QImage paintCloudPhoto(PictureId id, int scale);

}  // namespace nefelio::assets
