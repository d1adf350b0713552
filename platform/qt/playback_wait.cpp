#include "platform/qt/playback_wait.h"

#include <QEventLoop>
#include <QTimer>

namespace nefelio::platform::qt {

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
            deadline = Clock::now() + playback.sound().duration() + limits.margin;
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

}  // namespace nefelio::platform::qt
