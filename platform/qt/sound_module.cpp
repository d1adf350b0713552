/*
 * Finds and opens the sound module with dlopen, takes its function table by version, and wraps
 * that table's C calls in the program's Sound and Playback types.
 */
#include "platform/qt/sound_module.h"

#include <dlfcn.h>

#include <system_error>

#include "platform/qt/sound_module_interface.h"

namespace nefelio::platform::qt {
namespace {

namespace fs = std::filesystem;

constexpr char kModuleFile[] = "libnefelio_sound.so";

}  // namespace

std::optional<SoundModule> SoundModule::load(const fs::path& file) {
    // With a folder in the name, the loader takes this file and searches nowhere else.
    const fs::path named = file.has_parent_path() ? file : fs::path(".") / file;
    // With RTLD_NOW, a missing dependency makes loading fail here instead of at the first call.
    void* library = dlopen(named.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return std::nullopt;
    }
    const auto entry =
        reinterpret_cast<decltype(&nefelio_sound_module)>(dlsym(library, kNefelioSoundModuleEntry));
    // The table is only asked for when the entry symbol exists; a module of another version
    // returns null.
    const NefelioSoundModule* table = entry ? entry(kNefelioSoundModuleVersion) : nullptr;
    if (table == nullptr) {
        dlclose(library);
        return std::nullopt;
    }
    return SoundModule(*table);
}

std::optional<SoundModule> SoundModule::loadProgramsOwn() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    // The first folder that holds the file wins; if loading it fails, the second folder is not
    // tried.
    for (const fs::path& folder :
         {program.parent_path(), program.parent_path() / NEFELIO_SOUND_MODULE_FROM_PROGRAM}) {
        if (fs::is_regular_file(folder / kModuleFile, error)) {
            return load(folder / kModuleFile);
        }
    }
    return std::nullopt;
}

std::optional<Sound> SoundModule::readPlayable(const std::string& path) const {
    Sound sound;
    // A lambda without captures converts to the C function pointer the table expects; it sizes the
    // samples of the Sound passed as `target`.
    const auto reserve = [](void* target, std::size_t count) {
        std::vector<float>& samples = static_cast<Sound*>(target)->samples;
        samples.resize(count);
        return samples.data();
    };
    if (!table_->readPlayable(path.c_str(), &sound.sampleRate, &sound.channels, reserve, &sound)) {
        return std::nullopt;
    }
    return sound;
}

void SoundModule::play(Playback& playback) const {
    const Sound& sound = playback.sound();
    // The module calls this with the playback as context, which stays alive because play blocks
    // until the module returns.
    const auto started = [](void* context) {
        static_cast<Playback*>(context)->advance(Playback::Stage::Playing);
    };
    table_->play(sound.samples.data(), sound.samples.size(), sound.sampleRate, sound.channels,
                 playback.name().c_str(), started, &playback);
}

}  // namespace nefelio::platform::qt
