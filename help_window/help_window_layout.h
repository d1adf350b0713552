// The help window `ayuda` as the designer drew it: 25 windowless controls from
// front to back with their places, looks and initial state.
#pragma once

#include "platform/window_design.h"

namespace nefelio::help_window {

const platform::WindowDesign& helpWindowDesign();

}  // namespace nefelio::help_window
