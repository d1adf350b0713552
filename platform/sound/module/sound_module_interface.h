// What the sound module (libnefelio_sound.so) offers the program: reading a sound
// file and playing it on the sound server, the two things that need libsndfile and
// the PulseAudio client library. The program loads the module on its first sound,
// so that starting it maps neither those libraries nor the dozen codecs and helpers
// they bring. Only C types cross between the two, through one table that the
// program asks for by version: a module of another version offers none. The samples
// stay in the module: the program learns of a sound only what it waits by, its
// length.
#pragma once

#include <cstdint>

extern "C" {

// The version of the table below; any change to it takes the next number.
constexpr unsigned kNefelioSoundModuleVersion = 2;

// A sound the module has read whole and holds until the program releases it.
struct NefelioSound;

struct NefelioSoundModule {
    // Reads the sound file at `path` (relative paths from the current directory)
    // whole, if it is one the sound server can play, and stores its length in
    // `*milliseconds`. Null, having stored nothing, for a file that cannot be read
    // or played.
    NefelioSound* (*read)(const char* path, std::uint64_t* milliseconds);

    // Plays `sound` on the server (PULSE_SERVER or the desktop's) as the stream
    // `name`, returning once it has been heard, or at once when no server takes the
    // stream; calls `started(context)` when one has. Blocks for as long as a stalled
    // server holds it.
    void (*play)(const NefelioSound* sound, const char* name, void (*started)(void* context),
                 void* context);

    // Frees `sound`, which is not being played.
    void (*release)(NefelioSound* sound);
};

// The module's one exported function: its table of `version`, or null when it offers
// no table of that version.
[[gnu::visibility("default")]] const NefelioSoundModule* nefelio_sound_module(unsigned version);

}  // extern "C"

// The name under which the program looks the function up.
inline constexpr char kNefelioSoundModuleEntry[] = "nefelio_sound_module";
