// What the sound module (libnefelio_sound.so) offers the program: reading a sound
// file and playing samples on the sound server, the two things that need libsndfile
// and the PulseAudio client library. The program loads the module on its first
// sound, so that starting it maps neither those libraries nor the dozen codecs and
// helpers they bring. Only C types cross between the two, through one table that the
// program asks for by version: a module of another version offers none.
#pragma once

#include <cstddef>

extern "C" {

// The version of the table below; any change to it takes the next number.
constexpr unsigned kNefelioSoundModuleVersion = 1;

struct NefelioSoundModule {
    // Reads the sound file at `path` (relative paths from the current directory)
    // whole, if it is one the sound server can play: stores its rate and channel
    // count and copies its interleaved float samples into the buffer that
    // `reserve(target, count)` returns for `count` of them. False, having reserved
    // nothing, for a file that cannot be read or played.
    bool (*readPlayable)(const char* path, int* sampleRate, int* channels,
                         float* (*reserve)(void* target, std::size_t count), void* target);

    // Plays `count` interleaved float samples on the server (PULSE_SERVER or the
    // desktop's) as the stream `name`, returning once they have been heard, or at
    // once when no server takes the stream; calls `started(context)` when one has.
    // Blocks for as long as a stalled server holds it.
    void (*play)(const float* samples, std::size_t count, int sampleRate, int channels,
                 const char* name, void (*started)(void* context), void* context);
};

// The module's one exported function: its table of `version`, or null when it offers
// no table of that version.
[[gnu::visibility("default")]] const NefelioSoundModule* nefelio_sound_module(unsigned version);

}  // extern "C"

// The name under which the program looks the function up.
inline constexpr char kNefelioSoundModuleEntry[] = "nefelio_sound_module";
