// The help window `ayuda`: a few words on each element of the main window. It
// shows a hint while the pointer rests on an element, hides itself on a click
// almost anywhere or on Esc, and keeps its state while hidden. It runs beside the
// main window without blocking it and shares no state with it.
#pragma once

#include <functional>
#include <memory>

#include "help_window/help_window_controls.h"
#include "platform/accessibility.h"
#include "platform/event_router.h"
#include "platform/services.h"
#include "platform/window.h"

namespace nefelio::help_window {

class HelpWindow : public platform::WindowEvents {
  public:
    // Builds the window in its initial state, hidden, at its place on the screen.
    // Throws std::invalid_argument if the handlers name a control the window lacks.
    explicit HelpWindow(platform::Services& services);
    ~HelpWindow() override;

    // Shows the window as it was left, without blocking the others; a visible
    // window comes to the front.
    void show();
    void hide();
    bool isVisible() const;
    // The user closed the window through its title bar: it and its state are gone.
    bool isClosed() const { return closed_; }
    // Runs `then` whenever the window is hidden or closed.
    void onGone(std::function<void()> then) { onGone_ = std::move(then); }

    platform::Window& model() { return model_; }
    const platform::Window& model() const { return model_; }

    void pointerMoved(platform::Point p) override { router_.pointerMoved(p); }
    void pointerPressed(platform::Point p) override { router_.pointerPressed(p); }
    void pointerReleased(platform::Point p) override { router_.pointerReleased(p); }
    void keyPressed(int code) override { router_.keyPressed(code); }
    void pressed(platform::ControlId control) override { router_.pressed(control); }
    const platform::WindowAccessibility* accessibility() const override { return &accessibility_; }
    void closedByUser() override;

  private:
    void bindClicks();
    void bindPointerMoves();

    platform::Window model_;
    HelpWindowControls controls_;
    platform::EventRouter router_;
    platform::WindowAccessibility accessibility_;
    std::unique_ptr<platform::NativeWindow> native_;
    bool closed_ = false;
    std::function<void()> onGone_;
};

}  // namespace nefelio::help_window
