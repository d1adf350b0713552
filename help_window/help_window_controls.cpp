/*
 * Resolves the help window's control names into ids in one pass, so that each handler holds an id
 * instead of a name.
 */
#include "help_window/help_window_controls.h"

namespace nefelio::help_window {

HelpWindowControls HelpWindowControls::lookUp(const platform::Window& window) {
    // Every name goes through `window.id`, so one name the layout lacks aborts the whole lookup
    // before any field is used.
    const auto id = [&window](std::string_view name) { return window.id(name); };
    // `Image1`, `Image2` and `salida2` appear both in hidingOnClick and among the hinted elements,
    // so one control may fill several fields.
    return {
        .hidingOnClick = {id("titulo"), id("descrpción"), id("Label1"), id("Label2"), id("Label3"),
                          id("Label5"), id("Label6"), id("Image1"), id("Image2"), id("Image3"),
                          id("salida2")},
        .arrow = id("Image1"),
        .arrowHint = id("flecha"),
        .map = id("Image2"),
        .mapHint = id("mapa"),
        .windLabel = id("norte"),
        .windHint = id("viento"),
        .mayLabel = id("Label4"),
        .novemberLabel = id("noviembre"),
        .seasonHint = id("epoca"),
        .ajarDoor = id("salida1"),
        .doorHint = id("cierra"),
    };
}

}  // namespace nefelio::help_window
