#include "platform/qt/waiting_sound_player.h"

#include <QEventLoop>
#include <QTimer>
#include <string>
#include <utility>

#include "platform/sound/sound_theme.h"

namespace nefelio::platform::qt {

using sound::Playback;

void waitForPlayback(Playback& playback, WaitLimits limits) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    using Stage = Playback::Stage;

    QEventLoop loop;
    QTimer deadlineTimer;
    deadlineTimer.setSingleShot(true);
    deadlineTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadlineTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The worker wakes the loop through the loop's own event queue; a wake that comes
    // between two rounds stays queued and ends the next round at once.
    playback.watch(
        [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });

    Clock::time_point deadline = Clock::now() + limits.connect;
    bool playing = false;
    for (;;) {
        const Stage stage = playback.stage();
        if (stage == Stage::Ended) {
            break;
        }
        if (stage == Stage::Playing && !playing) {
            playing = true;
            deadline = Clock::now() + playback.duration() + limits.margin;
        }
        const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
        if (left <= milliseconds::zero()) {
            break;
        }
        deadlineTimer.start(left);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    playback.stopWatching();
}

WaitingSoundPlayer::WaitingSoundPlayer(
    std::function<std::optional<sound::SoundModule>()> loadModule, WaitLimits limits)
    : loadModule_(std::move(loadModule)), limits_(limits) {}

const sound::SoundModule* WaitingSoundPlayer::module() {
    if (loadModule_) {
        module_ = std::exchange(loadModule_, nullptr)();
    }
    return module_ ? &*module_ : nullptr;
}

void WaitingSoundPlayer::play(std::string_view fileName) {
    // One sound at a time: one still playing, or stuck on a stalled server, keeps
    // any other from starting until its worker has ended.
    if (last_ && last_->stage() != Playback::Stage::Ended) {
        return;
    }
    const sound::SoundModule* const module = this->module();
    if (module == nullptr) {
        return;
    }
    std::string name(fileName);
    std::optional<sound::HeldSound> sound = module->read(name);
    if (!sound) {
        if (const std::optional<std::string> bell = sound::findThemeSound("bell")) {
            name = "bell";
            sound = module->read(*bell);
        }
    }
    if (!sound) {
        return;
    }
    last_ = std::make_shared<Playback>(sound->duration());
    sound::startPlaybackWorker(last_, std::move(*sound), std::move(name));
    waitForPlayback(*last_, limits_);
}

}  // namespace nefelio::platform::qt
