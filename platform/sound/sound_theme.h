// The desktop's event sounds: the freedesktop sound theme, found through the XDG
// data directories.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nefelio::platform::sound {

// The file of the event sound `name` (such as "bell") in the freedesktop theme,
// searched in $XDG_DATA_HOME (or ~/.local/share) and then $XDG_DATA_DIRS (or
// /usr/local/share:/usr/share); nothing if no folder has it or the first folder that
// names it marks it disabled.
std::optional<std::string> findThemeSound(std::string_view name);

}  // namespace nefelio::platform::sound
