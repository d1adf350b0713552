// Sound files for the sound tests: a temporary folder to make them in, tones written
// in any format libsndfile writes, and the table of files that cannot be played.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/sound/module/sound.h"

namespace nefelio::testing {

// A new empty folder under the system's temporary folder, removed with its contents
// when this object goes.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of `name` inside the folder.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// Writes `bytes` as the whole of the file at `path`.
void writeBytes(const std::string& path, const std::string& bytes);

// A sine tone of `frames` frames, as interleaved samples, with the channels a little
// apart.
platform::sound::Sound tone(int sampleRate, int channels, int frames);

// Writes `sound` to `path` in libsndfile's `format` (SF_FORMAT_…).
void writeSound(const std::string& path, int format, const platform::sound::Sound& sound);

// A file that cannot be played, made at a path by `make`; "missing" makes nothing.
struct BadSoundFile {
    const char* what;
    std::function<void(const std::string& path)> make;
};
const std::vector<BadSoundFile>& badSoundFiles();

}  // namespace nefelio::testing
