/*
 * Gives the fake text metrics and windows their sizes. Widths are UTF-8 code points times half the
 * font size, and each fake window adds a border on every side plus an optional title bar.
 * FakeServices keeps a registry of live windows that each window leaves in its destructor, so
 * windowNamed finds only windows that still exist.
 */
#include "platform/testing/fake_services.h"

#include <algorithm>

namespace nefelio::platform::testing {

int FixedTextMetrics::textWidth(std::string_view utf8, const Font& font) const {
    // Count code points, not bytes, so that accented letters are one character.
    const auto characters = std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx; for example, "café" is 5 bytes but 4
        // characters, which at 200 twips is 400 wide.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<int>(characters) * charWidth(font);
}

int FixedTextMetrics::lineHeight(const Font& font) const {
    // Multiplying before dividing keeps the fraction: 13 gives 15, not 13.
    return font.sizeTwips * 6 / 5;
}

FakeNativeWindow::FakeNativeWindow(const Window& m, WindowEvents& e) : model(m), events(e) {}

Size FakeNativeWindow::outerSize() const {
    const Size inside = model.design().inside;
    // A 100×50 inside with a title bar becomes 100+2·kFakeBorder wide and
    // 50+2·kFakeBorder+kFakeTitleBar high.
    const int titleBar = model.design().titleBar ? kFakeTitleBar : 0;
    return {inside.width + 2 * kFakeBorder, inside.height + 2 * kFakeBorder + titleBar};
}

namespace {
// Tells the services when its window is destroyed, so that windowNamed() forgets it.
class OwnedFakeWindow : public FakeNativeWindow {
  public:
    OwnedFakeWindow(const Window& m, WindowEvents& e, std::vector<FakeNativeWindow*>& registry)
        : FakeNativeWindow(m, e), registry_(registry) {}
    // The registry is a reference to the services' vector, so the services must outlive their
    // windows.
    ~OwnedFakeWindow() override { std::erase(registry_, this); }

  private:
    std::vector<FakeNativeWindow*>& registry_;
};
}  // namespace

std::unique_ptr<NativeWindow> FakeServices::createWindow(Window& model, WindowEvents& events) {
    auto window = std::make_unique<OwnedFakeWindow>(model, events, windows);
    windows.push_back(window.get());
    ++windowsCreated;
    return window;
}

FakeNativeWindow* FakeServices::windowNamed(std::string_view name) const {
    // Searching from the back makes the newest window of a shared name win.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->model.design().name == name) {
            return *it;
        }
    }
    return nullptr;
}

}  // namespace nefelio::platform::testing
