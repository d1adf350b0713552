// How the keyboard reaches the help window `ayuda`: its focus order.
#pragma once

#include "platform/keyboard_focus.h"

namespace nefelio::help_window {

const platform::FocusDesign& helpWindowFocus();

}  // namespace nefelio::help_window
