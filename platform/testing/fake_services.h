// A null platform for tests: fixed text metrics, a screen of chosen size, a date
// of choice, windows that only record what they are told, and a silent player
// that remembers what it was asked to play. Events are sent by calling the
// recorded WindowEvents directly.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/window.h"

namespace nefelio::platform::testing {

// Every character is as wide as half its font's size; a line is 1.2 times the size.
class FixedTextMetrics : public TextMetrics {
  public:
    int textWidth(std::string_view utf8, const Font& font) const override;
    int lineHeight(const Font& font) const override;
    static int charWidth(const Font& font) { return font.sizeTwips / 2; }
};

class FakeNativeWindow : public NativeWindow {
  public:
    FakeNativeWindow(const Window& model, WindowEvents& events);

    Size outerSize() const override;
    void moveTo(Position outerTopLeft) override { position = outerTopLeft; }
    void show() override { visible = true; }
    void hide() override { visible = false; }
    bool isVisible() const override { return visible; }

    const Window& model;
    WindowEvents& events;
    Position position;
    bool visible = false;
};

class FakeServices : public Services {
  public:
    std::unique_ptr<NativeWindow> createWindow(Window& model, WindowEvents& events) override;
    const TextMetrics& textMetrics() const override { return metrics; }
    Size screenSize() const override { return screen; }
    std::string today() const override { return date; }
    void playSound(std::string_view fileName) override {
        sounds.emplace_back(fileName);
        if (whilePlaying) {
            whilePlaying();
        }
    }
    void quit() override { ++quitCount; }

    // The last window created for the window named `name`, or null.
    FakeNativeWindow* windowNamed(std::string_view name) const;

    FixedTextMetrics metrics;
    Size screen{1024 * kTwipsPerPixel, 768 * kTwipsPerPixel};
    std::string date = "12-13-2026";
    std::vector<std::string> sounds;
    std::function<void()> whilePlaying;  // runs inside playSound, before it returns
    int quitCount = 0;
    std::vector<FakeNativeWindow*> windows;  // owned by their creators
    int windowsCreated = 0;                  // ever, including those gone since
};

// Border width that fake windows add on each side, and the height of a title bar.
inline constexpr int kFakeBorder = kTwipsPerPixel;
inline constexpr int kFakeTitleBar = 20 * kTwipsPerPixel;

}  // namespace nefelio::platform::testing
