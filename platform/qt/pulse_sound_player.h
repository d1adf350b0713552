// The sound player of the Qt platform: reads the named file, or else the desktop's
// bell, plays it on the sound server and returns when it has ended. Reading and
// playing are the sound module's, loaded on the first sound.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/qt/playback_wait.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/sound_module.h"

namespace nefelio::platform::qt {

class Playback;

class PulseSoundPlayer : public SoundPlayer {
  public:
    // `loadModule` gives the sound module, or nothing; it is called once, on the
    // first sound.
    explicit PulseSoundPlayer(
        std::function<std::optional<SoundModule>()> loadModule = SoundModule::loadProgramsOwn,
        WaitLimits limits = {});

    // Plays the file (resolved against the current directory) or, when that cannot
    // be read, the freedesktop theme's "bell"; returns at once when neither can be
    // read, no server answers or there is no sound module, and while an earlier
    // sound still holds a worker.
    void play(std::string_view fileName) override;

  private:
    const SoundModule* module();

    std::function<std::optional<SoundModule>()> loadModule_;
    std::optional<SoundModule> module_;
    WaitLimits limits_;
    std::shared_ptr<Playback> last_;
};

}  // namespace nefelio::platform::qt
