#include "platform/qt/playback.h"

#include <utility>

namespace nefelio::platform::qt {

Playback::Playback(Sound sound, std::string name)
    : sound_(std::move(sound)), name_(std::move(name)) {}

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

}  // namespace nefelio::platform::qt
