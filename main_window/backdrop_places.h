// Where the main window shows its backdrop (`imagenfondo`) and the two pictures
// cut from it (`contorno`, the explanation panel, and `salir`, the exit screw), in
// twips from the window's inside. The layout places those controls here, and the
// painter checks at compile time that it cuts the pictures from the backdrop at
// the same places, so that where they overlap in the window they show the same
// pixels. Constants only: the painter reads them without linking the window.
#pragma once

#include "platform/geometry.h"

namespace nefelio::main_window {

inline constexpr platform::Rect kBackgroundPlace{0, 30, 8190, 6000};
inline constexpr platform::Rect kExplanationPanelPlace{780, 2970, 6495, 1170};
inline constexpr platform::Rect kScrewExitPlace{7950, 0, 210, 255};

}  // namespace nefelio::main_window
