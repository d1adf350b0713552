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

#include <array>
#include <cstddef>

#include "platform/window.h"

namespace nefelio::main_window {

class HoverFeedback {
  public:
    // Looks up every control the handlers use; throws std::invalid_argument if the
    // window lacks one. `window` must outlive the handlers.
    explicit HoverFeedback(platform::Window& window);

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
    using Id = platform::ControlId;

    // What the pointer over a photograph does besides naming and explaining its
    // cloud, by where the photograph lies.
    enum class Neighbour : unsigned char {
        None,
        HelpLink,  // just below the help link and its hint: clears them
        ExitDoor,  // beside the exit door: closes it
    };

    platform::Window& window_;
    Id helpLink_, helpHint_;
    Id name_, nameShadow_, explanation_, explanationPanel_;
    Id clearHint_, screwHint_, doorHint_, ajarDoor_;
    Id northRegions_, southRegions_, credit_;
    std::array<Neighbour, 6> neighbours_{};  // by cloud, catalogue order
};

}  // namespace nefelio::main_window
