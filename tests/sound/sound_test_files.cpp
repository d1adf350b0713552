/*
 * Makes the files the sound tests read: temporary folders made with mkdtemp and removed on
 * destruction, sine tones written through libsndfile, and a fixed table of files that cannot be
 * played. The bad WAV files all come from one hand-built 16-bit mono header, varying how much data
 * it declares and how much is present.
 */
#include "tests/sound/sound_test_files.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace nefelio::testing {
namespace {

namespace fs = std::filesystem;

// A 16-bit mono WAV header that announces `declaredBytes` of samples, followed by
// `presentBytes` of them.
std::string waveWithData(std::uint32_t declaredBytes, int presentBytes) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            // Low byte first, the little-endian order RIFF uses for its numbers.
            bytes.push_back(char(value >> (8 * i)));
        }
    };
    bytes += "RIFF";
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk with its own
    // header (24) and the data chunk header (8), so 36 plus the data.
    put(36 + declaredBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    // Format 1 (integer PCM) and one channel, then 44100 Hz, 88200 bytes a second and 2-byte
    // frames, which agree with 16-bit mono.
    put(1, 2);
    put(1, 2);
    put(44100, 4);
    put(88200, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(declaredBytes, 4);
    for (int i = 0; i < presentBytes; ++i) {
        // Filler kept within 0 to 127; only how many bytes there are matters to the cases.
        bytes.push_back(char((i * 37) & 0x7F));
    }
    return bytes;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "nefelio-sound-XXXXXX").string();
    // mkdtemp writes the created name over the XXXXXX in the buffer, so pattern then holds the
    // folder; on failure path_ stays empty and the destructor removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
    EXPECT_FALSE(path_.empty()) << "no temporary folder";
}

TemporaryFolder::~TemporaryFolder() {
    if (!path_.empty()) {
        std::error_code error;
        // The error_code overload keeps the destructor from throwing when removal fails.
        fs::remove_all(path_, error);
    }
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // ASSERT returns from this function only; the calling test goes on and fails later when it
    // reads the file.
    ASSERT_TRUE(file.is_open()) << path;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

platform::sound::Sound tone(int sampleRate, int channels, int frames) {
    platform::sound::Sound sound{sampleRate, channels, {}};
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double t = double(i) / sampleRate;
            // Samples are interleaved frame by frame, channel c at 440 + 110c Hz and amplitude
            // 0.6, so no sample reaches full scale.
            sound.samples.push_back(
                float(0.6 * std::sin(2 * std::numbers::pi * (440 + 110 * c) * t)));
        }
    }
    return sound;
}

void writeSound(const std::string& path, int format, const platform::sound::Sound& sound) {
    SF_INFO info{};
    info.samplerate = sound.sampleRate;
    info.channels = sound.channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // libsndfile counts frames here, not samples, so a stereo tone of 800 frames writes 1600
    // floats.
    sf_writef_float(file, sound.samples.data(), sf_count_t(sound.frames()));
    sf_close(file);
}

const std::vector<BadSoundFile>& badSoundFiles() {
    // Built once on first call; each make writes at the path it is given, and "missing" writes
    // nothing, so the path must be empty beforehand.
    static const std::vector<BadSoundFile> files = {
        {"missing", [](const std::string&) {}},
        {"zero bytes", [](const std::string& path) { writeBytes(path, {}); }},
        {"a text file",
         [](const std::string& path) { writeBytes(path, "Esto no es un sonido.\n"); }},
        {"a truncated header",
         [](const std::string& path) { writeBytes(path, waveWithData(88200, 0).substr(0, 30)); }},
        {"a header that claims more data than there is",
         [](const std::string& path) { writeBytes(path, waveWithData(88200, 1000)); }},
        {"a header with no data at all",
         [](const std::string& path) { writeBytes(path, waveWithData(88200, 0)); }},
        {"a directory", [](const std::string& path) { fs::create_directory(path); }},
    };
    return files;
}

}  // namespace nefelio::testing
