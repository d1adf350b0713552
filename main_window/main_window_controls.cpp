/*
 * Resolves every control name the main window's handlers use into an id. The fixed fields are
 * filled by name, and the photograph, arrow and wind arrays come from the cloud catalogue and the
 * wind labels. Any name the window lacks throws, so a mismatch between layout and catalogue stops
 * the window's construction.
 */
#include "main_window/main_window_controls.h"

namespace nefelio::main_window {

MainWindowControls MainWindowControls::lookUp(const platform::Window& window) {
    const auto id = [&window](std::string_view name) { return window.id(name); };
    // The three arrays start empty and are filled below, because their names come from the
    // catalogues and not from literals.
    MainWindowControls c{
        .photographs = {},
        .arrows = {},
        .winds = {},
        .photographBelowHelpLink = id("cirrosespe"),
        .photographBesideExitDoor = id("nimbo"),
        .background = id("imagenfondo"),
        .programTitle = id("Label1"),
        .version = id("Label2"),
        .credit = id("by"),
        .helpLink = id("titulo"),
        .helpHint = id("info"),
        .cornerScrew = id("salir"),
        .screwHint = id("sale"),
        .ajarDoor = id("salida"),
        .openDoor = id("salida1"),
        .doorHint = id("cierra"),
        .clearScreen = id("limpiatodo"),
        .showPhotographs = id("ponefoto"),
        .clearHint = id("limpia"),
        .name = id("forma"),
        .nameShadow = id("sombraforma"),
        .explanation = id("explica"),
        .explanationPanel = id("contorno"),
        .zoneNorth = id("zonanorte"),
        .zoneSouth = id("zonasur"),
        .northRegions = id("selec1"),
        .southRegions = id("selec2"),
        .markerUp = id("puntarriba"),
        .markerDown = id("puntabajo"),
        .cloudStore = id("meteo"),
        .zoneStore = id("zona"),
        .windCaption = id("direviento"),
        .forecastPanel = id("tapa"),
        .mayLabel = id("mayo"),
        .novemberLabel = id("noviembre"),
        .seasonArrow1 = id("fecha1"),
        .seasonArrow2 = id("fecha2"),
        .answer1 = id("respues1"),
        .answer2 = id("respues2"),
    };
    // The arrays are sized from these same catalogues, so i stays in range, and index i in
    // photographs and in arrows names the same cloud.
    for (std::size_t i = 0; i < forecast::kClouds.size(); ++i) {
        c.photographs[i] = id(forecast::kClouds[i].photograph);
        c.arrows[i] = id(forecast::kClouds[i].arrow);
    }
    // winds keeps the order of kWindLabels, which is the index that chooseWind later receives.
    for (std::size_t i = 0; i < forecast::kWindLabels.size(); ++i) {
        c.winds[i] = id(forecast::kWindLabels[i]);
    }
    return c;
}

}  // namespace nefelio::main_window
