/*
 * Synthesises the chime as two bell-like notes, each a sum of decaying sine partials, and wraps
 * the samples in a WAVE file. synthesiseChime samples every note through noteAt at each sample
 * time and fades the last kFadeOut seconds. It then scales the whole wave so its loudest sample
 * lands at kPeak of full scale. waveFile writes the 44-byte header and the samples little-endian
 * through putTag and putLe.
 */
#include "assets/sound/chime.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace nefelio::assets {
namespace {

// A struck bell: a few inharmonic partials, each dying away at its own pace.
struct Partial {
    double ratio;  // frequency as a multiple of the note's
    double amplitude;
    double decay;  // per second
};
// Each partial adds amplitude * e^(-decay*t) * sin(2π * frequency * ratio * t); at t = 0.25 s the
// first keeps e^-1 ≈ 0.37 of its strength, the last e^-4.5 ≈ 0.011.
constexpr Partial kBellPartials[] = {
    {1.0, 1.0, 4.0},
    {2.76, 0.45, 7.0},
    {5.40, 0.20, 12.0},
    {8.93, 0.08, 18.0},
};

struct Note {
    double start;      // seconds
    double frequency;  // hertz
    double loudness;
};
// A falling major third: E6 then C6.
constexpr Note kNotes[] = {
    {0.00, 1318.51, 1.0},
    {0.22, 1046.50, 0.9},
};

constexpr double kLength = 0.9;    // seconds
constexpr double kAttack = 0.004;  // seconds to full strength, against a click
constexpr double kFadeOut = 0.08;  // the last stretch falls to silence
constexpr double kPeak = 0.5;      // of full scale

double noteAt(const Note& note, double t) {
    const double local = t - note.start;
    // A note is silent before its start, so the second note adds nothing during its first 0.22 s.
    if (local < 0) {
        return 0;
    }
    // A linear ramp: 2 ms into a note the gain is 0.002 / 0.004 = 0.5, and from 4 ms on it is 1.
    const double attack = std::min(1.0, local / kAttack);
    double sum = 0;
    for (const Partial& p : kBellPartials) {
        sum += p.amplitude * std::exp(-p.decay * local) *
               std::sin(2 * std::numbers::pi * note.frequency * p.ratio * local);
    }
    return note.loudness * attack * sum;
}

// Appends the low `bytes` bytes of value, least significant first, as RIFF stores its numbers.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<std::int16_t> synthesiseChime() {
    // 0.9 s at 44100 Hz gives 39690 samples.
    const int count = static_cast<int>(kLength * kChimeSampleRate);
    std::vector<double> wave(static_cast<std::size_t>(count));
    double loudest = 0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kChimeSampleRate;
        double v = 0;
        for (const Note& note : kNotes) {
            v += noteAt(note, t);
        }
        const double untilEnd = kLength - t;
        // The gain is 1 until 0.08 s before the end and then falls linearly; at t = 0.86 s it is
        // 0.04 / 0.08 = 0.5.
        v *= std::clamp(untilEnd / kFadeOut, 0.0, 1.0);
        wave[static_cast<std::size_t>(i)] = v;
        loudest = std::max(loudest, std::abs(v));
    }
    std::vector<std::int16_t> samples;
    samples.reserve(wave.size());
    for (double v : wave) {
        // Scaling against the loudest sample puts the peak at 0.5 * 32767 = 16383.5, which rounds
        // to 16384.
        samples.push_back(static_cast<std::int16_t>(std::lround(v / loudest * kPeak * 32767)));
    }
    return samples;
}

std::vector<std::uint8_t> waveFile(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    // For this chime, 39690 samples take 79380 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts everything after these 8 bytes: the 36 remaining header bytes plus the
    // data.
    putLe(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // integer PCM
    putLe(out, kChannels, 2);
    putLe(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Byte rate, block alignment and bits per sample: 44100 * 1 * 2 = 88200 bytes per second,
    // 2-byte blocks, 16 bits.
    putLe(out, static_cast<std::uint32_t>(sampleRate * kChannels * kBytesPerSample), 4);
    putLe(out, kChannels * kBytesPerSample, 2);
    putLe(out, 8 * kBytesPerSample, 2);
    putTag(out, "data");
    putLe(out, dataBytes, 4);
    for (std::int16_t s : samples) {
        // The cast to uint16 keeps the two's-complement bits, so a negative sample is written as
        // its two low bytes.
        putLe(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

}  // namespace nefelio::assets
