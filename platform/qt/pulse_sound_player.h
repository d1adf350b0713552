// The sound player of the Qt platform: reads the named file, or else the desktop's
// bell, plays it on the sound server and returns when it has ended.
#pragma once

#include <memory>

#include "platform/qt/playback_wait.h"
#include "platform/qt/qt_services.h"

namespace nefelio::platform::qt {

class Playback;

class PulseSoundPlayer : public SoundPlayer {
  public:
    explicit PulseSoundPlayer(WaitLimits limits = {});

    // Plays the file (resolved against the current directory) or, when that cannot
    // be read, the freedesktop theme's "bell"; returns at once when neither can be
    // read or no server answers, and while an earlier sound still holds a worker.
    void play(std::string_view fileName) override;

  private:
    WaitLimits limits_;
    std::shared_ptr<Playback> last_;
};

}  // namespace nefelio::platform::qt
