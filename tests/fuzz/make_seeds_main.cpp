// Writes the sound reader's seed corpus into the folder given: short tones in every
// sample format and container the reader is meant to take, and the files of the sound
// tests that it must refuse.
#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/sound/sound_test_files.h"

int main(int argc, char** argv) {
    using namespace nefelio;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    struct Good {
        const char* name;
        int format;
        int channels;
    };
    const Good good[] = {
        {"u8_mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1},
        {"s16_stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2},
        {"s24_mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1},
        {"s32_stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 2},
        {"float_stereo.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2},
        {"double_mono.wav", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 1},
        {"vorbis_stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2},
    };
    for (const Good& g : good) {
        testing::writeSound((folder / g.name).string(), g.format,
                            testing::tone(8000, g.channels, 400));
    }
    int n = 0;
    for (const testing::BadSoundFile& bad : testing::badSoundFiles()) {
        const std::filesystem::path path = folder / ("bad_" + std::to_string(n++));
        bad.make(path.string());
        // Only files: the corpus has no room for a folder or a pipe of that name.
        if (std::filesystem::exists(path) && !std::filesystem::is_regular_file(path)) {
            std::filesystem::remove_all(path);
        }
    }
    return 0;
}
