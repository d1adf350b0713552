// A sound held whole in memory as float samples, as it is read and played.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace nefelio::platform::sound {

struct Sound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved frames, full scale at -1 and 1

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    std::chrono::milliseconds duration() const {
        if (sampleRate <= 0 || channels <= 0) {
            return {};
        }
        return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(
            frames() * 1000 / static_cast<std::size_t>(sampleRate)));
    }
};

}  // namespace nefelio::platform::sound
