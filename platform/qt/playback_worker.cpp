/*
 * Runs the module on a detached thread that shares the playback. It reports Ended when the module
 * returns, or at once when starting the thread throws std::system_error.
 */
#include "platform/qt/playback_worker.h"

#include <system_error>
#include <thread>

namespace nefelio::platform::qt {

void startPlaybackWorker(std::shared_ptr<Playback> playback, SoundModule module) {
    try {
        std::thread([playback, module] {
            module.play(*playback);
            playback->advance(Playback::Stage::Ended);
        }).detach();
    } catch (const std::system_error&) {
        playback->advance(Playback::Stage::Ended);
    }
}

}  // namespace nefelio::platform::qt
