// How wide and high a text is: the one question the window model asks the toolkit.
#pragma once

#include <string_view>

#include "platform/font.h"

namespace nefelio::platform {

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // Width of `utf8` written on one line, blanks included, in twips.
    virtual int textWidth(std::string_view utf8, const Font& font) const = 0;
    // Height of one line of text, in twips.
    virtual int lineHeight(const Font& font) const = 0;
};

}  // namespace nefelio::platform
