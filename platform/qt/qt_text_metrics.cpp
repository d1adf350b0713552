#include "platform/qt/qt_text_metrics.h"

#include "platform/geometry.h"
#include "platform/qt/qt_fonts.h"

namespace nefelio::platform::qt {

int QtTextMetrics::textWidth(std::string_view utf8, const Font& font) const {
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    return metricsOf(font).horizontalAdvance(text) * kTwipsPerPixel;
}

int QtTextMetrics::lineHeight(const Font& font) const {
    return metricsOf(font).height() * kTwipsPerPixel;
}

}  // namespace nefelio::platform::qt
