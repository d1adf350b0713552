// The entry point of the sound module: its table, filled from the file reader and
// the server output.
#include <optional>
#include <utility>

#include "platform/sound/module/pulse_output.h"
#include "platform/sound/module/sound_file.h"
#include "platform/sound/module/sound_module_interface.h"

// What the program holds by its handle: the samples, which never leave the module.
struct NefelioSound {
    nefelio::platform::sound::Sound sound;
};

namespace nefelio::platform::sound {
namespace {

// No exception leaves the module: a sound too large for memory is one that cannot be
// played.
NefelioSound* read(const char* path, std::uint64_t* milliseconds) noexcept {
    try {
        std::optional<Sound> sound = readSoundFile(path);
        if (!sound || !serverTakes(sound->sampleRate, sound->channels)) {
            return nullptr;
        }
        *milliseconds = static_cast<std::uint64_t>(sound->duration().count());
        return new NefelioSound{std::move(*sound)};
    } catch (...) {
        return nullptr;
    }
}

void play(const NefelioSound* sound, const char* name, void (*started)(void* context),
          void* context) noexcept {
    try {
        playToEnd(sound->sound, name, [&] { started(context); });
    } catch (...) {
        // Not played: the worker reports the end all the same.
    }
}

void release(NefelioSound* sound) noexcept {
    delete sound;
}

constexpr NefelioSoundModule kTable{.read = read, .play = play, .release = release};

}  // namespace
}  // namespace nefelio::platform::sound

extern "C" const NefelioSoundModule* nefelio_sound_module(unsigned version) {
    return version == kNefelioSoundModuleVersion ? &nefelio::platform::sound::kTable : nullptr;
}
