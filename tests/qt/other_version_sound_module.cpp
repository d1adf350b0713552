// A sound module made for another version of the interface than the program's: its
// entry point offers a table of that version only.
#include "platform/qt/sound_module_interface.h"

extern "C" const NefelioSoundModule* nefelio_sound_module(unsigned version) {
    static constexpr NefelioSoundModule kTable{};
    return version == kNefelioSoundModuleVersion + 1 ? &kTable : nullptr;
}
