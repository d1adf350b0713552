// Text measurement with the fonts the adapter paints with.
#pragma once

#include "platform/text_metrics.h"

namespace nefelio::platform::qt {

class QtTextMetrics : public TextMetrics {
  public:
    int textWidth(std::string_view utf8, const Font& font) const override;
    int lineHeight(const Font& font) const override;
};

}  // namespace nefelio::platform::qt
