// Where the main window goes on the screen.
#pragma once

#include "platform/geometry.h"

namespace nefelio::main_window {

// The outer top-left corner that leaves equal margins left and right, and top and
// bottom: exact halves, unrounded, negative when the screen is smaller.
constexpr platform::Position centredOnScreen(platform::Size screen, platform::Size outer) {
    return {(screen.width - outer.width) / 2.0, (screen.height - outer.height) / 2.0};
}

}  // namespace nefelio::main_window
