// What the main window does when clicked: choose a cloud, a zone and a wind, see the
// forecast, clear the screen and bring the photographs back. It keeps no variables:
// its whole state is the visibility, captions and text colours of the window's
// controls, with the hidden labels `meteo` (cloud key) and `zona` (zone key) as memory.
#pragma once

#include <cstddef>

#include "main_window/main_window_controls.h"
#include "platform/services.h"
#include "platform/window.h"

namespace nefelio::main_window {

// The sound played when the screen is cleared, from the current directory.
inline constexpr std::string_view kClearScreenSound = "llamadat.wav";

class SelectionWorkflow {
  public:
    // `window`, `controls` (looked up in it) and `services` must outlive the workflow.
    SelectionWorkflow(platform::Window& window, const MainWindowControls& controls,
                      platform::Services& services)
        : window_(window), c_(controls), services_(services) {}

    // A click on the photograph of cloud `cloudIndex` (catalogue order).
    void chooseCloud(std::size_t cloudIndex);
    // A click on the northern or the southern map half.
    void chooseNorthZone();
    void chooseSouthZone();
    // A click on wind label `windIndex` (left to right): shows the forecast.
    void chooseWind(std::size_t windIndex);
    // A click on the clear-screen picture: the sound, then everything goes but the
    // background, the permanent controls and the picture that brings the photographs back.
    void clearScreen();
    // A click on that picture.
    void showPhotographs();

  private:
    platform::Window& window_;
    const MainWindowControls& c_;
    platform::Services& services_;
};

}  // namespace nefelio::main_window
