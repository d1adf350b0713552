// The sound module (libnefelio_sound.so) as the program uses it: found at a place
// fixed relative to the program's executable, loaded on the first sound and never
// unloaded, since a worker stuck on a stalled server may still run its code when
// the program ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct NefelioSound;
struct NefelioSoundModule;

namespace nefelio::platform::sound {

// A sound the module has read and holds, released with this object.
class HeldSound {
  public:
    std::chrono::milliseconds duration() const { return duration_; }

    // Plays the sound on the server as the stream `name` and returns when it has been
    // heard, or at once when no server takes it; calls `started` once one has. Blocks
    // for as long as a stalled server holds it.
    void play(const std::string& name, const std::function<void()>& started) const;

  private:
    friend class SoundModule;
    struct Release {
        const NefelioSoundModule* table;
        void operator()(NefelioSound* sound) const;
    };
    HeldSound(const NefelioSoundModule& table, NefelioSound* sound,
              std::chrono::milliseconds duration);

    std::unique_ptr<NefelioSound, Release> sound_;
    std::chrono::milliseconds duration_;
};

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
    std::optional<HeldSound> read(const std::string& path) const;

  private:
    explicit SoundModule(const NefelioSoundModule& table) : table_(&table) {}

    const NefelioSoundModule* table_;
};

}  // namespace nefelio::platform::sound
