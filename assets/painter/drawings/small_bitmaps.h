// The small bitmaps on a light-grey (#C0C0C0) ground: the red arrow and the two
// markers, and the two round command buttons.
#pragma once

#include <QImage>

namespace nefelio::assets {

inline constexpr QRgb kButtonFace = 0xFFC0C0C0;  // the ground of every small bitmap
inline constexpr QRgb kArrowRed = 0xFFFF0000;

QImage paintArrowRight(int scale);
QImage paintMarkerUp(int scale);
QImage paintMarkerDown(int scale);
QImage paintButtonClear(int scale);
QImage paintButtonPhotos(int scale);

}  // namespace nefelio::assets
