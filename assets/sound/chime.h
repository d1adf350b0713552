// The clear-screen sound the program ships as "llamadat.wav": a short two-note
// chime, synthesised from fixed numbers so that every build makes the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace nefelio::assets {

inline constexpr int kChimeSampleRate = 44100;

// The chime as 16-bit mono samples at kChimeSampleRate.
std::vector<std::int16_t> synthesiseChime();

// A RIFF WAVE file of 16-bit mono PCM samples.
std::vector<std::uint8_t> waveFile(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace nefelio::assets
