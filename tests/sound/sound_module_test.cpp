// The sound module, without a toolkit: its file reader, the shipped chime, and the
// module as the program loads it and has it read sounds.
#include "platform/sound/sound_module.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "assets/sound/chime.h"
#include "platform/sound/module/sound_file.h"
#include "tests/sound/sound_test_files.h"

namespace nefelio::platform::sound {
namespace {

using namespace std::chrono_literals;
using testing::badSoundFiles;
using testing::TemporaryFolder;
using testing::tone;
using testing::writeSound;

// Reads the whole file as raw bytes; a path that cannot be opened gives an empty vector, so the
// byte reader is handed empty input rather than an error.
std::vector<unsigned char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each case writes a tone through libsndfile, reads it back from the file and from its bytes, and
// compares rate, channels, length and every sample with the tone.
TEST(SoundFile, ReadsWavesOfEveryIntegerAndFloatWidthAtAnyRate) {
    struct Case {
        const char* what;
        int format;
        int sampleRate;
        int channels;
        // Largest allowed difference per sample: two steps of the format for integer PCM (1/64 for
        // 8 bits, 1/16384 for 16), none for float, and a loose 0.05 for lossy Vorbis.
        float tolerance;
    };
    const Case cases[] = {
        {"8-bit mono", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8000, 1, 1.0f / 64},
        {"16-bit stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1.0f / 16384},
        {"24-bit mono", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 1, 1e-6f},
        {"32-bit stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 22050, 2, 1e-6f},
        {"float stereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 96000, 2, 0},
        {"Ogg Vorbis stereo", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 0.05f},
    };
    // One folder serves every case; each case writes over the same file name, so only the current
    // case's file is read.
    TemporaryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A tenth of the rate in frames lasts 100 ms at any rate, e.g. 800 frames at 8000 Hz,
        // which the duration check below expects.
        const Sound written = tone(c.sampleRate, c.channels, c.sampleRate / 10);
        const std::string path = folder.file("llamadat.wav");
        writeSound(path, c.format, written);
        const std::optional<Sound> read = readSoundFile(path);
        ASSERT_TRUE(read.has_value());
        // The same file held in memory reads the same.
        const std::optional<Sound> fromMemory = readSoundBytes(bytesOf(path));
        ASSERT_TRUE(fromMemory.has_value());
        EXPECT_EQ(fromMemory->samples, read->samples);
        EXPECT_EQ(fromMemory->sampleRate, read->sampleRate);
        EXPECT_EQ(read->sampleRate, c.sampleRate);
        EXPECT_EQ(read->channels, c.channels);
        // Stops the case when the frame counts differ, before the loop below walks the written
        // samples by index.
        ASSERT_EQ(read->frames(), written.frames());
        EXPECT_EQ(read->duration(), 100ms);
        float worst = 0;
        for (std::size_t i = 0; i < written.samples.size(); ++i) {
            worst = std::max(worst, std::abs(read->samples[i] - written.samples[i]));
        }
        EXPECT_LE(worst, c.tolerance);
    }
}

// Every unplayable file in the shared table must be refused by the file reader, and by the byte
// reader too whenever a regular file exists to take bytes from.
TEST(SoundFile, RefusesFilesThatCannotBePlayed) {
    for (const testing::BadSoundFile& bad : badSoundFiles()) {
        SCOPED_TRACE(bad.what);
        // A fresh folder per case, since the directory case leaves a directory at the path that a
        // later case could not write a file over.
        TemporaryFolder folder;
        const std::string path = folder.file("llamadat.wav");
        bad.make(path);
        EXPECT_FALSE(readSoundFile(path).has_value());
        // The missing file and the directory have no bytes to read, so only the byte reader is
        // skipped for them.
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_FALSE(readSoundBytes(bytesOf(path)).has_value());
        }
    }
}

// Every saved input in the folder, other than the .md notes, must be refused both from its path
// and from its bytes.
TEST(SoundFile, ReadsOrRefusesEveryInputTheFuzzerFound) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(NEFELIO_FUZZ_FOUND_DIR)) {
        if (entry.path().extension() == ".md") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++inputs;
        for (const std::optional<Sound>& read :
             {readSoundFile(entry.path().string()), readSoundBytes(bytesOf(entry.path()))}) {
            EXPECT_FALSE(read.has_value());
        }
    }
    // Fails when the folder held no inputs, so the test cannot pass by reading nothing.
    EXPECT_GT(inputs, 0);
}

// The shipped file must equal the chime synthesised in code sample for sample, each 16-bit value v
// read back as exactly v / 32768.
TEST(Chime, TheShippedFileIsTheProjectsOwnShortChimeStartingAndEndingInSilence) {
    const std::optional<Sound> chime = readSoundFile(NEFELIO_CHIME_FILE);
    ASSERT_TRUE(chime.has_value());
    const std::vector<std::int16_t> synthesised = assets::synthesiseChime();
    EXPECT_EQ(chime->sampleRate, assets::kChimeSampleRate);
    EXPECT_EQ(chime->channels, 1);
    ASSERT_EQ(chime->frames(), synthesised.size());
    for (std::size_t i = 0; i < synthesised.size(); ++i) {
        ASSERT_EQ(chime->samples[i], synthesised[i] / 32768.0f) << "sample " << i;
    }
    EXPECT_LE(chime->duration(), 1000ms);
    EXPECT_GE(chime->duration(), 500ms);
    // No click at either end, and no clipping.
    EXPECT_EQ(synthesised.front(), 0);
    EXPECT_EQ(synthesised.back(), 0);
    // The peak is the larger of the negated minimum and the maximum, taken in int so -32768
    // negates without overflow, and must lie between 8191 and 24575, a quarter and three quarters
    // of full scale.
    const auto [low, high] = std::minmax_element(synthesised.begin(), synthesised.end());
    EXPECT_LT(std::max(-int(*low), int(*high)), 32767 * 3 / 4);
    EXPECT_GT(std::max(-int(*low), int(*high)), 32767 / 4);
}

// The build's own module must load; a path with nothing there, a file that is no library, and a
// library whose entry point gives no table for the program's version must not.
TEST(SoundModule, IsTakenOnlyFromALibraryThatOffersTheProgramsVersion) {
    TemporaryFolder folder;
    struct Case {
        const char* what;
        std::string file;
        bool taken;
    };
    const Case cases[] = {
        {"the module of this build", NEFELIO_SOUND_MODULE, true},
        {"no module", folder.file("libnefelio_sound.so"), false},
        {"a file that is no library", NEFELIO_CHIME_FILE, false},
        {"a module of other versions", NEFELIO_OTHER_VERSION_MODULE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SoundModule::load(c.file).has_value(), c.taken);
    }
}

// The module tells the program of a sound only whether it can be played and how
// long it lasts.
TEST(SoundModule, ReadsWhatTheServerCanPlayAndTellsItsLength) {
    const std::optional<SoundModule> module = SoundModule::load(NEFELIO_SOUND_MODULE);
    ASSERT_TRUE(module.has_value());
    const std::optional<HeldSound> chime = module->read(NEFELIO_CHIME_FILE);
    ASSERT_TRUE(chime.has_value());
    EXPECT_EQ(chime->duration(), readSoundFile(NEFELIO_CHIME_FILE)->duration());

    TemporaryFolder folder;
    const std::string path = folder.file("llamadat.wav");
    // 2000 frames at 8000 Hz last 250 ms, the length checked below.
    writeSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, tone(8000, 1, 2000));
    const std::optional<HeldSound> quarter = module->read(path);
    ASSERT_TRUE(quarter.has_value());
    EXPECT_EQ(quarter->duration(), 250ms);

    // A file libsndfile reads but no server takes: more channels than the protocol's.
    writeSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, tone(8000, 33, 800));
    // libsndfile itself reads the 33-channel file, so the refusal below comes from the module's
    // own limit.
    ASSERT_TRUE(readSoundFile(path).has_value());
    EXPECT_FALSE(module->read(path).has_value());

    for (const testing::BadSoundFile& bad : badSoundFiles()) {
        SCOPED_TRACE(bad.what);
        // The same path is reused, so it is cleared first: the directory case needs the spot free
        // and the missing case needs nothing there at all.
        std::filesystem::remove_all(path);
        bad.make(path);
        EXPECT_FALSE(module->read(path).has_value());
    }
}

}  // namespace
}  // namespace nefelio::platform::sound
