// How the keyboard reaches the main window `menu`: its focus order and the groups
// the arrow keys move within.
#pragma once

#include "platform/keyboard_focus.h"

namespace nefelio::main_window {

const platform::FocusDesign& mainWindowFocus();

}  // namespace nefelio::main_window
