// The main window `menu` as the designer drew it: 55 windowless controls from
// front to back with their places, looks and initial state.
#pragma once

#include "platform/window_design.h"

namespace nefelio::main_window {

const platform::WindowDesign& mainWindowDesign();

}  // namespace nefelio::main_window
