// The sound module (libnefelio_sound.so) as the program uses it: found at a place
// fixed relative to the program's executable, loaded on the first sound and never
// unloaded, since a worker stuck on a stalled server may still run its code when
// the program ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/qt/playback.h"
#include "platform/qt/sound.h"

struct NefelioSoundModule;

namespace nefelio::platform::qt {

class SoundModule {
  public:
    // The module in `file`; nothing if it is missing, is no library, cannot load the
    // libraries it needs, or offers no table of the program's version.
    static std::optional<SoundModule> load(const std::filesystem::path& file);

    // The program's own module: beside its executable in the build folder, or where
    // it is installed relative to the installed executable. Neither the library
    // search path nor the current folder (the folder of the sound the program plays)
    // is looked in.
    static std::optional<SoundModule> loadProgramsOwn();

    // The sound in the file at `path` (relative paths from the current directory) if
    // it can be read and the sound server can play it.
    std::optional<Sound> readPlayable(const std::string& path) const;

    // Plays the sound of `playback` on the server and returns when it has been heard,
    // or at once when no server takes it; reports Playing once one has. Blocks for as
    // long as a stalled server holds it.
    void play(Playback& playback) const;

  private:
    explicit SoundModule(const NefelioSoundModule& table) : table_(&table) {}

    const NefelioSoundModule* table_;
};

}  // namespace nefelio::platform::qt
