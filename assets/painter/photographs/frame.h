// The frame shared by the six cloud photographs: three lines, part of the bitmap.
// From the outside in: black all round; white along the top and left and #404040
// along the bottom and right; #C0C0C0 along the top and left and #808080 along the
// bottom and right. Where a light and a dark line meet at a corner, the dark line
// runs the full length (the top-right and bottom-left corner pixels are dark).
//
// At 2x every line is two pixels wide, so the frame is exactly the 1x frame with
// each pixel doubled, its proportions to the photograph stay the same, and the
// photograph inside fills exactly twice the 1x area.
#pragma once

#include <QImage>
#include <QRect>

#include "assets/picture_catalogue.h"  // kPhotoFrameLines: each line is `scale` pixels wide

namespace nefelio::assets {

// Draws the frame along the edges of `image`, painted at `scale`.
void drawPhotoFrame(QImage& image, int scale);

// The area of an image of `size` (pixels, at `scale`) that the photograph fills.
QRect photoInterior(QSize size, int scale);

}  // namespace nefelio::assets
