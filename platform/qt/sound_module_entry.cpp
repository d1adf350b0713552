// The entry point of the sound module: its table, filled from the file reader and
// the server output.
#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "platform/qt/pulse_output.h"
#include "platform/qt/sound_file.h"
#include "platform/qt/sound_module_interface.h"

namespace nefelio::platform::qt {
namespace {

// No exception leaves the module: a sound too large for memory is one that cannot be
// played.
bool readPlayable(const char* path, int* sampleRate, int* channels,
                  float* (*reserve)(void* target, std::size_t count), void* target) noexcept {
    try {
        const std::optional<Sound> sound = readSoundFile(path);
        if (!sound || !serverTakes(sound->sampleRate, sound->channels)) {
            return false;
        }
        std::copy(sound->samples.begin(), sound->samples.end(),
                  reserve(target, sound->samples.size()));
        *sampleRate = sound->sampleRate;
        *channels = sound->channels;
        return true;
    } catch (...) {
        return false;
    }
}

void play(const float* samples, std::size_t count, int sampleRate, int channels, const char* name,
          void (*started)(void* context), void* context) noexcept {
    try {
        playToEnd(std::span(samples, count), sampleRate, channels, name, [&] { started(context); });
    } catch (...) {
        // Not played: the worker reports the end all the same.
    }
}

constexpr NefelioSoundModule kTable{.readPlayable = readPlayable, .play = play};

}  // namespace
}  // namespace nefelio::platform::qt

extern "C" const NefelioSoundModule* nefelio_sound_module(unsigned version) {
    return version == kNefelioSoundModuleVersion ? &nefelio::platform::qt::kTable : nullptr;
}
