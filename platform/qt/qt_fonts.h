// The nearest faces this system has for the designer's fonts.
#pragma once

#include <QFont>

#include "platform/font.h"

namespace nefelio::platform::qt {

// The family that stands in for `face`.
QString familyFor(FontFace face);

// A font at the pixel size the point size has at 96 dpi, so that layout does not
// move with the screen's logical dpi.
QFont toQFont(const Font& font);

}  // namespace nefelio::platform::qt
