/*
 * Loads the sound module library with dlopen, asks its one exported entry for the table of the
 * program's version, and wraps each sound the module reads in a HeldSound whose deleter releases
 * it through that same table. Once a table is found, the library handle is kept and never closed,
 * so the table pointer held by SoundModule and by every HeldSound stays valid. Playing passes the
 * caller's std::function across the C interface as a void pointer context, paired with a
 * captureless callback that calls it.
 */
#include "platform/sound/sound_module.h"

#include <dlfcn.h>

#include <system_error>

#include "platform/sound/module/sound_module_interface.h"

namespace nefelio::platform::sound {
namespace {

namespace fs = std::filesystem;

constexpr char kModuleFile[] = "libnefelio_sound.so";

}  // namespace

HeldSound::HeldSound(const NefelioSoundModule& table, NefelioSound* sound,
                     std::chrono::milliseconds duration)
    : sound_(sound, Release{&table}), duration_(duration) {}

void HeldSound::Release::operator()(NefelioSound* sound) const {
    table->release(sound);
}

void HeldSound::play(const std::string& name, const std::function<void()>& started) const {
    // A captureless lambda converts to the plain function pointer the C table expects; `started`
    // travels as the context and is called only while play runs, so the reference is still alive.
    const auto call = [](void* context) {
        (*static_cast<const std::function<void()>*>(context))();
    };
    sound_.get_deleter().table->play(sound_.get(), name.c_str(), call,
                                     const_cast<std::function<void()>*>(&started));
}

std::optional<SoundModule> SoundModule::load(const fs::path& file) {
    // With a folder in the name, the loader takes this file and searches nowhere else.
    const fs::path named = file.has_parent_path() ? file : fs::path(".") / file;
    // RTLD_NOW resolves every symbol up front, so a module missing a library it needs fails here
    // rather than on its first call; RTLD_LOCAL keeps its symbols out of later lookups.
    void* library = dlopen(named.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return std::nullopt;
    }
    const auto entry =
        reinterpret_cast<decltype(&nefelio_sound_module)>(dlsym(library, kNefelioSoundModuleEntry));
    // A module of another version returns null, which is treated the same as having no entry.
    const NefelioSoundModule* table = entry ? entry(kNefelioSoundModuleVersion) : nullptr;
    if (table == nullptr) {
        // The library is closed only on failure; a library that gave a table stays mapped.
        dlclose(library);
        return std::nullopt;
    }
    return SoundModule(*table);
}

std::optional<SoundModule> SoundModule::loadProgramsOwn() {
    std::error_code error;
    // The kernel's link to the running executable gives its real path, whatever the current folder
    // or argv.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    // Beside the executable comes first, then the install location relative to it.
    for (const fs::path& folder :
         {program.parent_path(), program.parent_path() / NEFELIO_SOUND_MODULE_FROM_PROGRAM}) {
        // Only the first folder holding the file is tried; if loading it fails, the other folder
        // is not tried.
        if (fs::is_regular_file(folder / kModuleFile, error)) {
            return load(folder / kModuleFile);
        }
    }
    return std::nullopt;
}

std::optional<HeldSound> SoundModule::read(const std::string& path) const {
    std::uint64_t milliseconds = 0;
    NefelioSound* const sound = table_->read(path.c_str(), &milliseconds);
    if (sound == nullptr) {
        return std::nullopt;
    }
    return HeldSound(
        *table_, sound,
        std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(milliseconds)));
}

}  // namespace nefelio::platform::sound
