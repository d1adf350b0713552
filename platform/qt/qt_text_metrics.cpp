/*
 * Measures text for the layout with the same shared Qt metrics the windows paint with, converting
 * pixels to twips.
 */
#include "platform/qt/qt_text_metrics.h"

#include "platform/geometry.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/twips.h"

namespace nefelio::platform::qt {

int QtTextMetrics::textWidth(std::string_view utf8, const Font& font) const {
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    // For example, an advance of 40 pixels is 600 twips.
    return toTwips(metricsOf(font).horizontalAdvance(text));
}

int QtTextMetrics::lineHeight(const Font& font) const {
    return toTwips(metricsOf(font).height());
}

}  // namespace nefelio::platform::qt
