// The help window `ayuda`: a few words on each element of the main window. It
// shows a hint while the pointer rests on an element, hides itself on a click
// almost anywhere or on Esc, and keeps its state while hidden. It runs beside the
// main window without blocking it and shares no state with it.
#pragma once

#include <memory>

#include "platform/accessibility.h"
#include "platform/event_router.h"
#include "platform/services.h"
#include "platform/window.h"

namespace nefelio::help_window {

class HelpWindow : public platform::WindowEvents {
  public:
    // Builds the window in its initial state, hidden, at its place on the screen.
    // Throws std::invalid_argument if a handler names a control the window lacks.
    explicit HelpWindow(platform::Services& services);
    ~HelpWindow() override;

    // Shows the window as it was left, without blocking the others; a visible
    // window comes to the front.
    void show();
    void hide();
    bool isVisible() const;
    // The user closed the window through its title bar: it and its state are gone.
    bool isClosed() const { return closed_; }

    platform::Window& model() { return model_; }
    const platform::Window& model() const { return model_; }

    void pointerMoved(platform::Point p) override { router_.pointerMoved(p); }
    void clicked(platform::Point p) override { router_.clicked(p); }
    void pressed(platform::ControlId control) override { router_.pressed(control); }
    const platform::WindowAccessibility* accessibility() const override {
        return &accessibility_;
    }
    void keyPressed(int code) override;
    void closedByUser() override { closed_ = true; }

  private:
    void bindClicks();
    void bindPointerMoves();

    platform::Window model_;
    platform::EventRouter router_;
    platform::WindowAccessibility accessibility_;
    std::unique_ptr<platform::NativeWindow> native_;
    bool closed_ = false;
};

}  // namespace nefelio::help_window
