// Playing a sound on the desktop's sound server through PulseAudio's simple API
// (PipeWire desktops serve it too), on a worker thread, since every call of that
// API blocks and a stalled server would otherwise hold the windows.
#pragma once

#include <pulse/sample.h>

#include <memory>

#include "platform/qt/playback.h"

namespace nefelio::platform::qt {

// How samples travel to and from the server: 32-bit floats in the machine's byte
// order, interleaved, at this rate and channel count.
pa_sample_spec floatSampleFormat(int sampleRate, int channels);

// Whether a server can take the sound as it is: its rate and channel count are in
// the protocol's range.
bool serverTakes(const Sound& sound);

// Starts a worker thread that connects to the server (PULSE_SERVER or the desktop's),
// plays the sound to its end and reports each stage to `playback`. The worker keeps
// its share of `playback` until it ends; nothing else waits for it, so a worker
// stuck on a server that never answers ends only with the server or the program.
// Reports the playback ended at once if no thread can be started.
void startPulseWorker(std::shared_ptr<Playback> playback);

}  // namespace nefelio::platform::qt
