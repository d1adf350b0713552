// Sound files read whole into memory with libsndfile: WAV of any integer or float
// sample width, Ogg Vorbis (the desktop's event sounds) and whatever else it reads.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace nefelio::platform::qt {

struct Sound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved frames, full scale at -1 and 1

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    std::chrono::milliseconds duration() const;
};

// The sound in the file at `path` (relative paths from the current directory), or
// nothing if it is missing, not a regular file, unreadable, not a sound file, empty,
// or shorter than its header says.
std::optional<Sound> readSoundFile(const std::string& path);

}  // namespace nefelio::platform::qt
