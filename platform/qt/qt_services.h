// The platform services on Qt: windows, screen size, today's date, sound, exit.
#pragma once

#include <QPointer>
#include <vector>

#include "platform/qt/qt_text_metrics.h"
#include "platform/services.h"

namespace nefelio::platform::qt {

class WindowWidget;

// Plays a wave file by name, returning when it has ended.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(std::string_view fileName) = 0;
};

class QtServices : public Services {
  public:
    // `player` may be null: then playing returns at once, silently.
    explicit QtServices(std::unique_ptr<SoundPlayer> player = nullptr);
    ~QtServices() override;

    std::unique_ptr<NativeWindow> createWindow(Window& model, WindowEvents& events) override;
    const TextMetrics& textMetrics() const override { return metrics_; }
    Size screenSize() const override;
    std::string today() const override;
    void playSound(std::string_view fileName) override;
    void quit() override;

    bool quitRequested() const { return quitRequested_; }

  private:
    QtTextMetrics metrics_;
    std::unique_ptr<SoundPlayer> player_;
    std::vector<QPointer<WindowWidget>> widgets_;
    bool quitRequested_ = false;
};

}  // namespace nefelio::platform::qt
