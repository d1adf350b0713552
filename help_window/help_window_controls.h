// The help window's controls that its handlers name, looked up once when the window
// is built: a name the layout lacks fails at start-up, never when the event comes.
#pragma once

#include <array>

#include "platform/window.h"

namespace nefelio::help_window {

struct HelpWindowControls {
    using Id = platform::ControlId;

    // Looks every control up in `window`; throws std::invalid_argument for a name
    // the window lacks.
    static HelpWindowControls lookUp(const platform::Window& window);

    // What a click hides the window from: the title, the instructions, the panels'
    // captions and pictures, and the open door.
    std::array<Id, 11> hidingOnClick;
    // The elements with a hint and their hints: the arrow, the map, the wind label
    // `norte` and the two season labels.
    Id arrow, arrowHint;         // `Image1`, `flecha`
    Id map, mapHint;             // `Image2`, `mapa`
    Id windLabel, windHint;      // `norte`, `viento`
    Id mayLabel, novemberLabel;  // `Label4`, `noviembre`
    Id seasonHint;               // `epoca`
    Id ajarDoor, doorHint;       // `salida1`, `cierra`
};

}  // namespace nefelio::help_window
