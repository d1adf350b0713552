#include "platform/qt/pulse_sound_player.h"

#include <optional>
#include <string>

#include "platform/qt/playback.h"
#include "platform/qt/pulse_output.h"
#include "platform/qt/sound_file.h"
#include "platform/qt/sound_theme.h"

namespace nefelio::platform::qt {
namespace {

std::optional<Sound> playableSound(const std::string& path) {
    std::optional<Sound> sound = readSoundFile(path);
    if (sound && !serverTakes(*sound)) {
        sound.reset();
    }
    return sound;
}

}  // namespace

PulseSoundPlayer::PulseSoundPlayer(WaitLimits limits) : limits_(limits) {}

void PulseSoundPlayer::play(std::string_view fileName) {
    // One sound at a time: one still playing, or stuck on a stalled server, keeps
    // any other from starting until its worker has ended.
    if (last_ && last_->stage() != Playback::Stage::Ended) {
        return;
    }
    std::string name(fileName);
    std::optional<Sound> sound = playableSound(name);
    if (!sound) {
        if (const std::optional<std::string> bell = findThemeSound("bell")) {
            name = "bell";
            sound = playableSound(*bell);
        }
    }
    if (!sound) {
        return;
    }
    last_ = std::make_shared<Playback>(std::move(*sound), std::move(name));
    startPulseWorker(last_);
    waitForPlayback(*last_, limits_);
}

}  // namespace nefelio::platform::qt
