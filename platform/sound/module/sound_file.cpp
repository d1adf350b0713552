#include "platform/sound/module/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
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

// Reads the whole sound of an open file, or nothing as readSoundFile says.
std::optional<Sound> readOpened(SNDFILE* file, const SF_INFO& info) {
    if (file == nullptr || info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0 ||
        claimsMissingData(file, info)) {
        return std::nullopt;
    }
    // Read block by block: the header's count of frames is only a claim, and a
    // damaged file can claim more than memory holds while it has little to give.
    constexpr sf_count_t kBlockFrames = 16384;
    Sound sound;
    sound.sampleRate = info.samplerate;
    sound.channels = info.channels;
    const auto channels = static_cast<std::size_t>(info.channels);
    for (sf_count_t done = 0; done < info.frames;) {
        const sf_count_t block = std::min(kBlockFrames, info.frames - done);
        const std::size_t start = sound.samples.size();
        sound.samples.resize(start + static_cast<std::size_t>(block) * channels);
        if (sf_readf_float(file, sound.samples.data() + start, block) != block) {
            return std::nullopt;
        }
        done += block;
    }
    return sound;
}

// libsndfile's reading of a file from a span of bytes.
struct MemoryFile {
    std::span<const unsigned char> bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void* data) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(data)->bytes.size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* data) {
    auto* file = static_cast<MemoryFile*>(data);
    const sf_count_t length = memoryLength(data);
    const sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? length : 0;
    if (offset < -base || offset > length - base) {
        return -1;
    }
    file->position = base + offset;
    return file->position;
}

sf_count_t memoryRead(void* destination, sf_count_t count, void* data) {
    auto* file = static_cast<MemoryFile*>(data);
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, memoryLength(data) - file->position);
    if (n > 0) {
        std::memcpy(destination, file->bytes.data() + file->position, static_cast<std::size_t>(n));
    }
    file->position += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) {
    return 0;  // read only
}

sf_count_t memoryTell(void* data) {
    return static_cast<MemoryFile*>(data)->position;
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
    return readOpened(file.get(), info);
}

std::optional<Sound> readSoundBytes(std::span<const unsigned char> bytes) {
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemoryFile memory{bytes};
    SF_INFO info{};
    const SndfileHandle file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    return readOpened(file.get(), info);
}

}  // namespace nefelio::platform::sound
