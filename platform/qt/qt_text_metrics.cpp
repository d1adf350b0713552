#include "platform/qt/qt_text_metrics.h"

#include <QFontMetrics>

#include "platform/geometry.h"
#include "platform/qt/qt_fonts.h"

namespace nefelio::platform::qt {

int QtTextMetrics::textWidth(std::string_view utf8, const Font& font) const {
    const QFontMetrics fm(toQFont(font));
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    return fm.horizontalAdvance(text) * kTwipsPerPixel;
}

int QtTextMetrics::lineHeight(const Font& font) const {
    return QFontMetrics(toQFont(font)).height() * kTwipsPerPixel;
}

}  // namespace nefelio::platform::qt
