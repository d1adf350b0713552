// The thread that plays a sound through the sound module while the GUI thread waits,
// since every call to the sound server blocks and a stalled server would otherwise
// hold the windows.
#pragma once

#include <memory>

#include "platform/qt/playback.h"
#include "platform/qt/sound_module.h"

namespace nefelio::platform::qt {

// Starts a worker thread that plays `playback`'s sound with `module` and reports each
// stage to it. The worker keeps its share of `playback` until it ends; nothing else
// waits for it, so a worker stuck on a server that never answers ends only with the
// server or the program. Reports the playback ended at once if no thread can be
// started.
void startPlaybackWorker(std::shared_ptr<Playback> playback, SoundModule module);

}  // namespace nefelio::platform::qt
