#include "help_window/help_window_keyboard.h"

#include <array>
#include <string_view>

namespace nefelio::help_window {
namespace {

// The elements of the panels top to bottom, each showing its hint as the pointer
// would, then the door that closes the window. The open door lies under the ajar
// one, which opens as focus reaches it.
constexpr std::array<std::string_view, 7> kOrder{"Image1",    "Image2", "norte",  "Label4",
                                                 "noviembre", "Image3", "salida2"};

constexpr platform::FocusDesign kFocus{.order = kOrder, .arrowGroups = {}, .hintsClearedBy = {}};

}  // namespace

const platform::FocusDesign& helpWindowFocus() {
    return kFocus;
}

}  // namespace nefelio::help_window
