// The words assistive technology says for the main window `menu` and its controls:
// the photographs by their clouds, the pictures by what a click on them does, the
// labels by their captions, each with what the pointer would show beside it.
#pragma once

#include "platform/accessibility.h"

namespace nefelio::main_window {

const platform::WindowNaming& mainWindowNaming();

}  // namespace nefelio::main_window
