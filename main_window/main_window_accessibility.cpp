#include "main_window/main_window_accessibility.h"

#include <array>
#include <vector>

#include "forecast/cloud_catalogue.h"

namespace nefelio::main_window {
namespace {

using platform::ControlNaming;

constexpr std::string_view kChosen = "Elegida";
constexpr std::string_view kCurrentSeason = "Época actual";
constexpr std::string_view kExit = "Cierra la aplicación";

// Labels not listed here are called by their captions and have nothing more to say.
constexpr std::array kControls{
    ControlNaming{.control = "zonanorte", .name = "Mitad norte del mapa", .describedBy = "selec1",
                  .markedBy = "puntarriba", .mark = kChosen},
    ControlNaming{.control = "zonasur", .name = "Mitad sur del mapa", .describedBy = "selec2",
                  .markedBy = "puntabajo", .mark = kChosen},
    ControlNaming{.control = "puntarriba", .name = "Flecha de la mitad norte"},
    ControlNaming{.control = "puntabajo", .name = "Flecha de la mitad sur"},
    // The season arrow that is shown points at today's season.
    ControlNaming{.control = "mayo", .markedBy = "fecha1", .mark = kCurrentSeason},
    ControlNaming{.control = "noviembre", .markedBy = "fecha2", .mark = kCurrentSeason},
    ControlNaming{.control = "respues1", .describedBy = "mayo", .markedBy = "fecha1",
                  .mark = kCurrentSeason},
    ControlNaming{.control = "respues2", .describedBy = "noviembre", .markedBy = "fecha2",
                  .mark = kCurrentSeason},
    ControlNaming{.control = "fecha1", .name = "Flecha de la época actual"},
    ControlNaming{.control = "fecha2", .name = "Flecha de la época actual"},
    ControlNaming{.control = "titulo", .describedBy = "info"},
    ControlNaming{.control = "limpiatodo", .name = "Limpia pantalla"},
    ControlNaming{.control = "ponefoto", .name = "Pone las fotos"},
    ControlNaming{.control = "salir", .name = kExit},
    ControlNaming{.control = "salida1", .name = kExit},
    ControlNaming{.control = "salida", .name = "Puerta"},
    ControlNaming{.control = "contorno", .name = "Marco de la explicación"},
    ControlNaming{.control = "imagenfondo", .name = "Fondo"},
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
