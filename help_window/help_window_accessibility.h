// The words assistive technology says for the help window `ayuda`: its title, its
// labels by their captions, the copies of the main window's elements by what they
// are, each with the hint the pointer would show over it.
#pragma once

#include "platform/accessibility.h"

namespace nefelio::help_window {

const platform::WindowNaming& helpWindowNaming();

}  // namespace nefelio::help_window
