// What must happen before and right after the toolkit's application object exists.
#pragma once

#include <string>

namespace nefelio::platform::qt {

// Where the command line sends the window, through the toolkit's own options; empty
// when not given.
struct DisplayRequest {
    std::string platform;  // -platform: the window system, over QT_QPA_PLATFORM
    std::string display;   // -display: the X display, over DISPLAY
};

// Chooses the rounding of high-density scale factors and the window system, and
// arms a guard that turns a failure to reach the display into one clear line and
// exit status 1. Returns false, after printing that line, when there is no display
// to try at all.
bool prepareDisplay(const DisplayRequest& request = {});

// Disarms the guard once the application object has been created.
void displayOpened();

// The line printed when no display can be reached.
inline constexpr const char* kNoDisplayMessage =
    "nefelio: no se puede abrir la ventana: no hay ninguna pantalla gráfica disponible.";

}  // namespace nefelio::platform::qt
