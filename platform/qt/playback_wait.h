// The blocking side of playing a sound: the GUI thread waits for the worker in a
// local event loop, so that the windows keep repainting while pointer and key input
// is held back and delivered, in order, once the wait is over.
#pragma once

#include <chrono>

#include "platform/qt/playback.h"

namespace nefelio::platform::qt {

struct WaitLimits {
    // How long the server may take to accept the stream.
    std::chrono::milliseconds connect{1000};
    // How much longer than the sound itself the server may take to play it.
    std::chrono::milliseconds margin{500};
};

// Returns when `playback` has ended, when it is still connecting after
// `limits.connect`, or when it is still playing after its sound's duration plus
// `limits.margin` from the moment it started playing.
void waitForPlayback(Playback& playback, WaitLimits limits = {});

}  // namespace nefelio::platform::qt
