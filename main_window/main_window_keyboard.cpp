#include "main_window/main_window_keyboard.h"

#include <array>
#include <string_view>

namespace nefelio::main_window {
namespace {

// In the order of a forecast: the photographs row by row, the map halves north
// then south, the winds clockwise from the north; then the clear-screen button (or
// the one that brings the photographs back, at the same place), the help link and
// the two ways out, the corner screw before the door.
constexpr std::array<std::string_view, 6> kPhotographs{"cirrosespe", "altocumu",   "altoestra",
                                                       "cumus",      "estratocus", "nimbo"};
constexpr std::array<std::string_view, 8> kWinds{"norte", "noreste",  "este",  "sureste",
                                                 "sur",   "suroeste", "oeste", "noroeste"};
constexpr std::array<std::string_view, 21> kOrder{
    "cirrosespe", "altocumu", "altoestra",  "cumus",    "estratocus", "nimbo", "zonanorte",
    "zonasur",    "norte",    "noreste",    "este",     "sureste",    "sur",   "suroeste",
    "oeste",      "noroeste", "limpiatodo", "ponefoto", "titulo",     "salir", "salida1"};

// The photographs in their two rows of three; the winds in their one row.
constexpr std::array kArrowGroups{
    platform::ArrowGroup{.members = kPhotographs, .columns = 3},
    platform::ArrowGroup{.members = kWinds, .columns = kWinds.size()},
};

constexpr platform::FocusDesign kFocus{
    .order = kOrder, .arrowGroups = kArrowGroups, .hintsClearedBy = "imagenfondo"};

}  // namespace

const platform::FocusDesign& mainWindowFocus() {
    return kFocus;
}

}  // namespace nefelio::main_window
