// Sound files read whole into memory with libsndfile: WAV of any integer or float
// sample width, Ogg Vorbis (the desktop's event sounds) and whatever else it reads.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/sound/module/sound.h"

namespace nefelio::platform::sound {

// The sound in the file at `path` (relative paths from the current directory), or
// nothing if it is missing, not a regular file, unreadable, not a sound file, empty,
// or shorter than its header says.
std::optional<Sound> readSoundFile(const std::string& path);

// The same for a whole sound file already in memory.
std::optional<Sound> readSoundBytes(std::span<const unsigned char> bytes);

}  // namespace nefelio::platform::sound
