// A sound module made for other versions of the interface than the program's, such
// as one left by an older installation: its entry point offers a table for every
// version but the program's. The tables are empty, so a program that took one would
// fail at its first sound.
#include "platform/sound/module/sound_module_interface.h"

extern "C" const NefelioSoundModule* nefelio_sound_module(unsigned version) {
    static constexpr NefelioSoundModule kTable{};
    return version != kNefelioSoundModuleVersion ? &kTable : nullptr;
}
