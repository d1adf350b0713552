// One run of the sound reader on bytes the fuzzer makes up: whatever they are, it
// returns a sound whose samples fill its frames, or nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/sound/module/sound_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using nefelio::platform::sound::readSoundBytes;
    const auto sound = readSoundBytes(std::span<const unsigned char>(data, size));
    if (sound && (sound->channels <= 0 || sound->sampleRate <= 0 || sound->frames() == 0 ||
                  sound->samples.size() % static_cast<std::size_t>(sound->channels) != 0)) {
        std::abort();
    }
    return 0;
}
