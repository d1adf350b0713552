#include "platform/sound/module/sound_file.h"

#include <sndfile.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace nefelio::platform::sound {
namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// Bytes per sample of the uncompressed encodings, 0 for the others.
int bytesPerSample(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
            return 1;
        case SF_FORMAT_PCM_16:
            return 2;
        case SF_FORMAT_PCM_24:
            return 3;
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT:
            return 4;
        case SF_FORMAT_DOUBLE:
            return 8;
        default:
            return 0;
    }
}

// Whether the data chunk of an uncompressed WAV file claims more bytes than the file
// holds. The library quietly plays the part that is there; a wave file cut short is
// damaged, and damaged files give way to the default sound.
bool claimsMissingData(SNDFILE* file, const SF_INFO& info) {
    const int width = bytesPerSample(info.format);
    if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV || width == 0) {
        return false;
    }
    SF_CHUNK_INFO wanted{};
    std::strncpy(wanted.id, "data", sizeof wanted.id - 1);
    wanted.id_size = 4;
    SF_CHUNK_ITERATOR* chunk = sf_get_chunk_iterator(file, &wanted);
    SF_CHUNK_INFO data{};
    if (chunk == nullptr || sf_get_chunk_size(chunk, &data) != SF_ERR_NO_ERROR) {
        return false;
    }
    const auto present = static_cast<std::uint64_t>(info.frames) *
                         static_cast<std::uint64_t>(info.channels) *
                         static_cast<std::uint64_t>(width);
    return data.datalen > present;
}

}  // namespace

std::optional<Sound> readSoundFile(const std::string& path) {
    // Only a plain file: a pipe or a device of that name could block or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    SF_INFO info{};
    const SndfileHandle file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file || info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0 ||
        claimsMissingData(file.get(), info)) {
        return std::nullopt;
    }
    Sound sound;
    sound.sampleRate = info.samplerate;
    sound.channels = info.channels;
    sound.samples.resize(static_cast<std::size_t>(info.frames) *
                         static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_float(file.get(), sound.samples.data(), info.frames);
    if (read != info.frames) {
        return std::nullopt;
    }
    return sound;
}

}  // namespace nefelio::platform::sound
