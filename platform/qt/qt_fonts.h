// The nearest faces this system has for the designer's fonts.
#pragma once

#include <QFont>
#include <QFontMetrics>

#include "platform/font.h"

namespace nefelio::platform::qt {

// The family that stands in for `face`.
QString familyFor(FontFace face);

// A font at the pixel size the point size has at 96 dpi, so that layout does not
// move with the screen's logical dpi. Each font is resolved once and then shared.
const QFont& toQFont(const Font& font);

// The metrics of `toQFont(font)`, shared likewise.
const QFontMetrics& metricsOf(const Font& font);

}  // namespace nefelio::platform::qt
