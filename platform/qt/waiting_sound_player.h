// The sound player of the Qt platform: has the sound module, loaded on the first
// sound, read the named file or else the desktop's bell, plays it on a worker thread
// and waits for its end in a local event loop, so that the windows keep repainting
// while pointer and key input is held back and delivered, in order, once the wait is
// over.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/qt/qt_services.h"
#include "platform/sound/playback.h"
#include "platform/sound/sound_module.h"

namespace nefelio::platform::qt {

struct WaitLimits {
    // How long the server may take to accept the stream.
    std::chrono::milliseconds connect{1000};
    // How much longer than the sound itself the server may take to play it.
    std::chrono::milliseconds margin{500};
};

// Returns when `playback` has ended, when it is still connecting after
// `limits.connect`, or when it is still playing after its sound's duration plus
// `limits.margin` from the moment it started playing.
void waitForPlayback(sound::Playback& playback, WaitLimits limits = {});

class WaitingSoundPlayer : public SoundPlayer {
  public:
    // `loadModule` gives the sound module, or nothing; it is called once, on the
    // first sound.
    explicit WaitingSoundPlayer(std::function<std::optional<sound::SoundModule>()> loadModule =
                                    sound::SoundModule::loadProgramsOwn,
                                WaitLimits limits = {});

    // Plays the file (resolved against the current directory) or, when that cannot
    // be read, the freedesktop theme's "bell"; returns at once when neither can be
    // read, no server answers or there is no sound module, and while an earlier
    // sound still holds a worker.
    void play(std::string_view fileName) override;

  private:
    const sound::SoundModule* module();

    std::function<std::optional<sound::SoundModule>()> loadModule_;
    std::optional<sound::SoundModule> module_;
    WaitLimits limits_;
    std::shared_ptr<sound::Playback> last_;
};

}  // namespace nefelio::platform::qt
