#include "help_window/help_window_accessibility.h"

#include <array>

namespace nefelio::help_window {
namespace {

using platform::ControlNaming;

// Labels not listed here are called by their captions.
constexpr std::array kControls{
    ControlNaming{.control = "salida2", .name = "Cierra ayuda"},
    ControlNaming{.control = "Image1", .name = "Flecha", .describedBy = "flecha"},
    ControlNaming{.control = "Image2", .name = "Mapa", .describedBy = "mapa"},
    ControlNaming{.control = "Image3", .name = "Limpia pantalla", .describedBy = "Label3"},
    ControlNaming{.control = "norte", .describedBy = "viento"},
    ControlNaming{.control = "Label4", .describedBy = "epoca"},
    ControlNaming{.control = "noviembre", .describedBy = "epoca"},
    // The caption keeps a break the designer typed to wrap the word.
    ControlNaming{.control = "Label5", .name = "Épocas pronosticadas"},
    // The hints are the descriptions of their elements; the ajar door only opens
    // under the pointer to uncover the one that closes.
    ControlNaming{.control = "flecha", .decorative = true},
    ControlNaming{.control = "mapa", .decorative = true},
    ControlNaming{.control = "viento", .decorative = true},
    ControlNaming{.control = "epoca", .decorative = true},
    ControlNaming{.control = "cierra", .decorative = true},
    ControlNaming{.control = "salida1", .decorative = true},
};

constexpr platform::WindowNaming kNaming{.name = {}, .controls = kControls};

}  // namespace

const platform::WindowNaming& helpWindowNaming() {
    return kNaming;
}

}  // namespace nefelio::help_window
