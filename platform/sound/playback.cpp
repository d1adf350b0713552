#include "platform/sound/playback.h"

#include <system_error>
#include <thread>
#include <utility>

namespace nefelio::platform::sound {

Playback::Stage Playback::stage() const {
    const std::lock_guard lock(mutex_);
    return stage_;
}

void Playback::advance(Stage next) {
    // The lock is held while waking, so that a waiter that has stopped watching is
    // never woken after it has gone.
    const std::lock_guard lock(mutex_);
    if (next <= stage_) {
        return;
    }
    stage_ = next;
    if (wake_) {
        wake_();
    }
}

void Playback::watch(std::function<void()> wake) {
    const std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void Playback::stopWatching() {
    const std::lock_guard lock(mutex_);
    wake_ = nullptr;
}

void startPlaybackWorker(std::shared_ptr<Playback> playback, HeldSound sound, std::string name) {
    try {
        std::thread([playback, sound = std::move(sound), name = std::move(name)] {
            sound.play(name, [&] { playback->advance(Playback::Stage::Playing); });
            playback->advance(Playback::Stage::Ended);
        }).detach();
    } catch (const std::system_error&) {
        playback->advance(Playback::Stage::Ended);
    }
}

}  // namespace nefelio::platform::sound
