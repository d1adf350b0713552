// One sound on its way to the sound server, shared by the worker thread that plays
// it and the GUI thread that waits for it. Either may let go first: the GUI stops
// waiting when the server stalls, and the worker then ends on its own time.
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "platform/qt/sound.h"

namespace nefelio::platform::qt {

class Playback {
  public:
    enum class Stage {
        Connecting,  // the worker is reaching the server
        Playing,     // the server took the stream; the sound is being played
        Ended,       // played to its end, or failed; the worker is done
    };

    // `name` is the stream's name on the server (the file name).
    Playback(Sound sound, std::string name);

    const Sound& sound() const { return sound_; }
    const std::string& name() const { return name_; }
    Stage stage() const;

    // The worker's reports; stages only move forward.
    void advance(Stage next);

    // Calls `wake`, on the worker's thread, after every later change of stage, until
    // stopWatching(); once that has returned, `wake` is neither running nor called again.
    void watch(std::function<void()> wake);
    void stopWatching();

  private:
    const Sound sound_;
    const std::string name_;
    mutable std::mutex mutex_;
    Stage stage_ = Stage::Connecting;
    std::function<void()> wake_;
};

}  // namespace nefelio::platform::qt
