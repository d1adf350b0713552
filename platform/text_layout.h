// Word wrapping of labels that are not auto-sized.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/text_metrics.h"

namespace nefelio::platform {

// Breaks `utf8` into left-aligned lines no wider than `width` twips, at word
// boundaries. Runs of blanks keep their width: a run that does not fit on its line
// ends it (the blanks that would overflow are dropped), so a long run pushes the
// next word onto a new line. A word wider than a whole line is broken between
// characters. Only the lines that start above `height` are returned; the painter
// clips the last one at the bottom.
std::vector<std::string> wrapText(std::string_view utf8, const Font& font, int width, int height,
                                  const TextMetrics& metrics);

}  // namespace nefelio::platform
