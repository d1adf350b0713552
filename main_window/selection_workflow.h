// What the main window does when clicked: choose a cloud, a zone and a wind, see the
// forecast, clear the screen and bring the photographs back. It keeps no variables:
// its whole state is the visibility, captions and text colours of the window's
// controls, with the hidden labels `meteo` (cloud key) and `zona` (zone key) as memory.
#pragma once

#include <array>
#include <cstddef>

#include "platform/services.h"
#include "platform/window.h"

namespace nefelio::main_window {

// The sound played when the screen is cleared, from the current directory.
inline constexpr std::string_view kClearScreenSound = "llamadat.wav";

class SelectionWorkflow {
  public:
    // Looks up every control the commands use; throws std::invalid_argument if the
    // window lacks one. `window` and `services` must outlive the workflow.
    SelectionWorkflow(platform::Window& window, platform::Services& services);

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
    using Id = platform::ControlId;

    platform::Window& window_;
    platform::Services& services_;
    std::array<Id, 6> photographs_;
    std::array<Id, 6> arrows_;
    std::array<Id, 8> winds_;
    Id meteo_, zona_;
    Id zoneNorth_, zoneSouth_, markerUp_, markerDown_;
    Id windCaption_;
    Id panel_, mayLabel_, novemberLabel_, seasonArrow1_, seasonArrow2_, answer1_, answer2_;
    Id showPhotos_, clearHint_;
};

}  // namespace nefelio::main_window
