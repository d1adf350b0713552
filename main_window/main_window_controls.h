// The main window's controls that its handlers name, looked up once when the window
// is built and shared by the bindings, the hover feedback and the selection workflow:
// a name the layout lacks fails at start-up, never when the event comes.
#pragma once

#include <array>

#include "forecast/cloud_catalogue.h"
#include "forecast/forecast_table.h"
#include "platform/window.h"

namespace nefelio::main_window {

struct MainWindowControls {
    using Id = platform::ControlId;

    // Looks every control up in `window`; throws std::invalid_argument for a name
    // the window lacks.
    static MainWindowControls lookUp(const platform::Window& window);

    // The cloud photographs and the arrows that mark them, in catalogue order; the
    // wind labels left to right.
    std::array<Id, forecast::kClouds.size()> photographs, arrows;
    std::array<Id, forecast::kWindLabels.size()> winds;
    // The photograph just below the help link and its hint, and the one beside the
    // exit door: the pointer over either also tidies its neighbour.
    Id photographBelowHelpLink, photographBesideExitDoor;

    Id background;                     // `imagenfondo`
    Id programTitle, version, credit;  // `Label1`, `Label2`, `by`
    Id helpLink, helpHint;             // `titulo`, `info`
    Id cornerScrew, screwHint;         // `salir`, `sale`
    Id ajarDoor, openDoor, doorHint;   // `salida`, `salida1`, `cierra`
    Id clearScreen, showPhotographs;   // `limpiatodo`, `ponefoto`
    Id clearHint;                      // `limpia`
    Id name, nameShadow;               // `forma`, `sombraforma`
    Id explanation, explanationPanel;  // `explica`, `contorno`
    Id zoneNorth, zoneSouth;           // `zonanorte`, `zonasur`
    Id northRegions, southRegions;     // `selec1`, `selec2`
    Id markerUp, markerDown;           // `puntarriba`, `puntabajo`
    Id cloudStore, zoneStore;          // `meteo`, `zona`
    Id windCaption;                    // `direviento`
    Id forecastPanel;                  // `tapa`
    Id mayLabel, novemberLabel;        // `mayo`, `noviembre`
    Id seasonArrow1, seasonArrow2;     // `fecha1`, `fecha2`
    Id answer1, answer2;               // `respues1`, `respues2`
};

}  // namespace nefelio::main_window
