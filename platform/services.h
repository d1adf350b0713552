// What the program takes from the platform: top-level windows that show a Window
// model and report its events, the screen size, today's date and a sound player.
// The Qt adapter in platform/qt implements it; tests use platform/testing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/text_metrics.h"

namespace nefelio::platform {

class Window;
class WindowAccessibility;
struct ControlId;

// Receives a window's events, one at a time, on the event loop.
class WindowEvents {
  public:
    virtual ~WindowEvents() = default;
    // Points are in twips from the top-left corner of the window's inside. A press
    // and a release of the main button over the same control (or both over the bare
    // window) make a click.
    virtual void pointerMoved(Point p) = 0;
    virtual void pointerPressed(Point p) = 0;
    virtual void pointerReleased(Point p) = 0;
    void clicked(Point p) {
        pointerPressed(p);
        pointerReleased(p);
    }
    // A key's code (keys.h).
    virtual void keyPressed(int code) = 0;
    // The window system closed the window: its title bar's close button, or the
    // desktop's request to close it. The window is gone.
    virtual void closedByUser() {}

    // Assistive technology pressed a control: runs what a click on that control runs,
    // through the same handlers. A press names a control rather than a place, so it
    // also reaches a control that others cover.
    virtual void pressed(ControlId control) = 0;
    // What assistive technology learns of the window's controls; null: nothing but
    // the window itself. Consulted only while assistive technology is running.
    virtual const WindowAccessibility* accessibility() const { return nullptr; }
};

// A top-level window on the screen that shows one Window model.
class NativeWindow {
  public:
    virtual ~NativeWindow() = default;
    // Outer size, border and title bar included, in twips.
    virtual Size outerSize() const = 0;
    // Places the outer top-left corner, relative to the top-left corner of the
    // screen; the window system does any rounding.
    virtual void moveTo(Position outerTopLeft) = 0;
    // Shows the window without blocking the others; a visible window comes to the front.
    virtual void show() = 0;
    // Hides the window, keeping it and the state of its controls.
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
};

class Services {
  public:
    virtual ~Services() = default;

    // Creates, hidden, a window for `model`, reporting to `events`. Both must outlive
    // it. The window repaints what the model reports as damaged after each event.
    virtual std::unique_ptr<NativeWindow> createWindow(Window& model, WindowEvents& events) = 0;
    virtual const TextMetrics& textMetrics() const = 0;
    // Size of the screen, in twips.
    virtual Size screenSize() const = 0;
    // Today's local date as "MM-DD-YYYY", whatever the regional settings.
    virtual std::string today() const = 0;
    // Plays a wave file resolved against the current directory, returning when it has
    // ended; plays the system's default sound if the file cannot be played.
    virtual void playSound(std::string_view fileName) = 0;
    // Ends the program: every window closes at once and no further event is delivered.
    virtual void quit() = 0;
};

}  // namespace nefelio::platform
