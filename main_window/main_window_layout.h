// The main window `menu` as the designer drew it: 55 windowless controls from
// front to back with their places, looks and initial state.
#pragma once

#include "platform/control_spec.h"

namespace nefelio::main_window {

const platform::WindowSpec& mainWindowSpec();

}  // namespace nefelio::main_window
