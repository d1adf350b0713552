#include "main_window/main_window_accessibility.h"

#include <array>
#include <vector>

#include "forecast/cloud_catalogue.h"

namespace nefelio::main_window {
namespace {

using platform::ControlNaming;

constexpr std::string_view kChosen = "Elegida";
constexpr std::string_view kCurrentSeason = "Época actual";
constexpr std::string_view kEndsProgram = "Cierra la aplicación";

// Labels not listed here are called by their captions and have nothing more to say.
constexpr std::array kControls{
    ControlNaming{.control = "zonanorte",
                  .name = "Mitad norte del mapa",
                  .describedBy = "selec1",
                  .markedBy = "puntarriba",
                  .mark = kChosen},
    ControlNaming{.control = "zonasur",
                  .name = "Mitad sur del mapa",
                  .describedBy = "selec2",
                  .markedBy = "puntabajo",
                  .mark = kChosen},
    ControlNaming{.control = "puntarriba", .name = "Flecha de la mitad norte"},
    ControlNaming{.control = "puntabajo", .name = "Flecha de la mitad sur"},
    // The season arrow that is shown points at today's season.
    ControlNaming{.control = "mayo", .markedBy = "fecha1", .mark = kCurrentSeason},
    ControlNaming{.control = "noviembre", .markedBy = "fecha2", .mark = kCurrentSeason},
    // The forecast is read out as it appears, each text with its season.
    ControlNaming{.control = "respues1",
                  .describedBy = "mayo",
                  .markedBy = "fecha1",
                  .mark = kCurrentSeason,
                  .announced = true},
    ControlNaming{.control = "respues2",
                  .describedBy = "noviembre",
                  .markedBy = "fecha2",
                  .mark = kCurrentSeason,
                  .announced = true},
    ControlNaming{.control = "fecha1", .name = "Flecha de la época actual, mayo a octubre"},
    ControlNaming{.control = "fecha2", .name = "Flecha de la época actual, noviembre a abril"},
    ControlNaming{.control = "titulo", .describedBy = "info"},
    ControlNaming{.control = "Label2", .describedBy = "by"},
    ControlNaming{.control = "limpiatodo", .name = "Limpia pantalla"},
    ControlNaming{.control = "ponefoto", .name = "Pone las fotos"},
    ControlNaming{.control = "salir", .name = kEndsProgram},
    ControlNaming{.control = "salida1", .name = "Puerta de salida", .description = kEndsProgram},
    // What the pointer shows beside a control is that control's description; the
    // cloud's name and explanation belong to its photograph.
    ControlNaming{.control = "selec1", .decorative = true},
    ControlNaming{.control = "selec2", .decorative = true},
    ControlNaming{.control = "info", .decorative = true},
    ControlNaming{.control = "by", .decorative = true},
    ControlNaming{.control = "limpia", .decorative = true},
    ControlNaming{.control = "sale", .decorative = true},
    ControlNaming{.control = "cierra", .decorative = true},
    ControlNaming{.control = "forma", .decorative = true},
    ControlNaming{.control = "explica", .decorative = true},
    // Shadows, frames, the door that only opens under the pointer, the backdrop.
    ControlNaming{.control = "sombraforma", .decorative = true},
    ControlNaming{.control = "sombratitulo", .decorative = true},
    ControlNaming{.control = "contorno", .decorative = true},
    ControlNaming{.control = "salida", .decorative = true},
    ControlNaming{.control = "imagenfondo", .decorative = true},
};

// The fixed rows, then for each cloud its photograph, marked while its arrow shows
// it chosen, and that arrow.
std::vector<ControlNaming> allControls() {
    std::vector<ControlNaming> rows(kControls.begin(), kControls.end());
    for (const forecast::CloudKind& cloud : forecast::kClouds) {
        rows.push_back({.control = cloud.photograph,
                        .name = cloud.displayName,
                        .description = cloud.explanation,
                        .markedBy = cloud.arrow,
                        .mark = kChosen});
        rows.push_back({.control = cloud.arrow, .name = "Flecha de la foto elegida"});
    }
    return rows;
}

}  // namespace

const platform::WindowNaming& mainWindowNaming() {
    static const std::vector<ControlNaming> controls = allControls();
    static const platform::WindowNaming naming{.name = "Nefelio", .controls = controls};
    return naming;
}

}  // namespace nefelio::main_window
