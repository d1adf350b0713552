/*
 * Plays one named sound at a time and blocks the caller until it ends or its limits run out. The
 * sound module loads on first use, and a file that cannot be read falls back on the theme's bell.
 * The worker and the wait share one Playback, which is kept in last_.
 */
#include "platform/qt/pulse_sound_player.h"

#include <string>
#include <utility>

#include "platform/qt/playback.h"
#include "platform/qt/playback_worker.h"
#include "platform/qt/sound_theme.h"

namespace nefelio::platform::qt {

PulseSoundPlayer::PulseSoundPlayer(std::function<std::optional<SoundModule>()> loadModule,
                                   WaitLimits limits)
    : loadModule_(std::move(loadModule)), limits_(limits) {}

const SoundModule* PulseSoundPlayer::module() {
    if (loadModule_) {
        // The loader runs only once, even when it yields no module, and every later call sees that
        // result.
        module_ = std::exchange(loadModule_, nullptr)();
    }
    return module_ ? &*module_ : nullptr;
}

void PulseSoundPlayer::play(std::string_view fileName) {
    // One sound at a time: one still playing, or stuck on a stalled server, keeps
    // any other from starting until its worker has ended.
    if (last_ && last_->stage() != Playback::Stage::Ended) {
        return;
    }
    const SoundModule* const module = this->module();
    if (module == nullptr) {
        return;
    }
    std::string name(fileName);
    std::optional<Sound> sound = module->readPlayable(name);
    if (!sound) {
        if (const std::optional<std::string> bell = findThemeSound("bell")) {
            // The stream is then named "bell" rather than after the file it replaces.
            name = "bell";
            sound = module->readPlayable(*bell);
        }
    }
    if (!sound) {
        return;
    }
    last_ = std::make_shared<Playback>(std::move(*sound), std::move(name));
    startPlaybackWorker(last_, *module);
    waitForPlayback(*last_, limits_);
}

}  // namespace nefelio::platform::qt
