// One sound on its way to the sound server: the worker thread that plays it through
// the sound module, since every call to the server blocks and a stalled server would
// otherwise hold the windows, and the state it shares with the thread that waits for
// it. Either may let go first: the waiter stops when the server stalls, and the
// worker then ends on its own time.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sound/sound_module.h"

namespace nefelio::platform::sound {

class Playback {
  public:
    enum class Stage {
        Connecting,  // the worker is reaching the server
        Playing,     // the server took the stream; the sound is being played
        Ended,       // played to its end, or failed; the worker is done
    };

    // `duration` is the sound's length, which the waiter gives the server.
    explicit Playback(std::chrono::milliseconds duration) : duration_(duration) {}

    std::chrono::milliseconds duration() const { return duration_; }
    Stage stage() const;

    // The worker's reports; stages only move forward.
    void advance(Stage next);

    // Calls `wake`, on the worker's thread, after every later change of stage, until
    // stopWatching(); once that has returned, `wake` is neither running nor called again.
    void watch(std::function<void()> wake);
    void stopWatching();

  private:
    const std::chrono::milliseconds duration_;
    mutable std::mutex mutex_;
    Stage stage_ = Stage::Connecting;
    std::function<void()> wake_;
};

// Starts a worker thread that plays `sound` as the stream `name` (the file name) and
// reports each stage to `playback`. The worker keeps `sound` and its share of
// `playback` until it ends; nothing else waits for it, so a worker stuck on a server
// that never answers ends only with the server or the program. Reports the playback
// ended at once if no thread can be started.
void startPlaybackWorker(std::shared_ptr<Playback> playback, HeldSound sound, std::string name);

}  // namespace nefelio::platform::sound
