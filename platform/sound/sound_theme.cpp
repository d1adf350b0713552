/*
 * Looks up a named event sound in the freedesktop theme's stereo folder under each XDG data folder
 * in turn, trying a fixed list of extensions in each. The first regular file found decides the
 * result: a ".disabled" marker switches the sound off, and any other extension gives its path.
 */
#include "platform/sound/sound_theme.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace nefelio::platform::sound {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    // An unset variable and an empty one both come back as "".
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The data folders in the order of the XDG base directory rules, which count
// relative entries as not set.
std::vector<fs::path> dataFolders() {
    std::vector<fs::path> folders;
    const auto add = [&](const fs::path& folder) {
        if (folder.is_absolute()) {
            folders.push_back(folder);
        }
    };
    if (const fs::path home = environment("XDG_DATA_HOME"); home.is_absolute()) {
        add(home);
    } else if (const std::string user = environment("HOME"); !user.empty()) {
        add(fs::path(user) / ".local/share");
    }
    std::string dirs = environment("XDG_DATA_DIRS");
    // Only an empty or unset list falls back to the standard defaults.
    if (dirs.empty()) {
        dirs = "/usr/local/share:/usr/share";
    }
    // For example, "/a::/b" yields "/a", "" and "/b"; the empty entry is not absolute and is
    // dropped. A trailing colon leaves the rest empty and ends the loop.
    for (std::string_view rest = dirs; !rest.empty();) {
        const std::size_t colon = rest.find(':');
        add(fs::path(rest.substr(0, colon)));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return folders;
}

}  // namespace

std::optional<std::string> findThemeSound(std::string_view name) {
    // The theme's one output profile is stereo; ".disabled" switches a sound off.
    constexpr std::string_view kExtensions[] = {".disabled", ".oga", ".ogg", ".wav"};
    for (const fs::path& folder : dataFolders()) {
        const fs::path theme = folder / "sounds/freedesktop/stereo";
        for (std::string_view extension : kExtensions) {
            const fs::path file = theme / (std::string(name) + std::string(extension));
            std::error_code error;
            // An error such as a denied permission counts as a missing file.
            if (!fs::is_regular_file(file, error)) {
                continue;
            }
            if (extension == ".disabled") {
                return std::nullopt;
            }
            return file.string();
        }
    }
    return std::nullopt;
}

}  // namespace nefelio::platform::sound
