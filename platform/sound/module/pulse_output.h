// Playing a sound on the desktop's sound server through the PulseAudio client library
// (PipeWire desktops serve it too). Playing blocks, for as long as a stalled server
// holds it, so callers play from a thread of their own.
#pragma once

#include <pulse/sample.h>

#include <functional>
#include <string>

#include "platform/sound/module/sound.h"

namespace nefelio::platform::sound {

// How samples travel to and from the server: 32-bit floats in the machine's byte
// order, interleaved, at this rate and channel count.
pa_sample_spec floatSampleFormat(int sampleRate, int channels);

// Whether a server can take sound at this rate and channel count: both are in the
// protocol's range.
bool serverTakes(int sampleRate, int channels);

// Connects to the server (PULSE_SERVER or the desktop's), hands it `sound` as the
// stream `name` and returns once it has been heard, or at once when no server takes
// the stream. Calls `started` when the server has taken it.
void playToEnd(const Sound& sound, const std::string& name, const std::function<void()>& started);

}  // namespace nefelio::platform::sound
