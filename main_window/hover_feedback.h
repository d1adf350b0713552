// What the main window shows while the pointer moves over it: a hint beside each
// command picture, the help link in red with its hint, the name and explanation of
// the cloud under the pointer, the regions of each map half, the credit line and
// the opening exit door. The background removes the hints again.
//
// Each handler sets fixed values; none reads or changes the forecast state (the
// stores `meteo` and `zona`, the arrows, the map, the wind labels, the forecast
// panel). There are no timers and no enter or leave events: a hint stays until a
// later move removes it.
#pragma once

#include <cstddef>

#include "main_window/main_window_controls.h"
#include "platform/window.h"

namespace nefelio::main_window {

class HoverFeedback {
  public:
    // `window` and `controls` (looked up in it) must outlive the handlers.
    HoverFeedback(platform::Window& window, const MainWindowControls& controls)
        : window_(window), c_(controls) {}

    // The pointer over the background picture: every hint goes.
    void overBackground();
    // Over the bare window, in the black strips above and below the background.
    void overWindow();
    // Over the help link `titulo`.
    void overHelpLink();
    // Over either season arrow.
    void overSeasonArrow();
    // Over the program's title `Label1`, and over the version label `Label2`.
    void overProgramTitle();
    void overVersion();
    // Over the corner screw, the ajar door and the open door.
    void overCornerScrew();
    void overAjarDoor();
    void overOpenDoor();
    // Over the clear-screen picture and the one that brings the photographs back.
    void overClearScreen();
    void overShowPhotographs();
    // Over the northern and the southern map half.
    void overNorthZone();
    void overSouthZone();
    // Over the photograph of cloud `cloudIndex` (catalogue order).
    void overCloud(std::size_t cloudIndex);

  private:
    platform::Window& window_;
    const MainWindowControls& c_;
};

}  // namespace nefelio::main_window
