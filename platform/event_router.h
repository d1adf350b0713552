// Routes a window's events to handlers bound to its controls. A pointer event goes
// to the front-most visible label or image under the pointer, else to the window
// itself; a control without a handler still takes the event, and nothing happens.
// The router decides what a click is (a press and a release over the same control),
// moves keyboard focus, and has Space and Enter press the focused control: clicks,
// keys and presses from assistive technology reach the same handlers.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard_focus.h"
#include "platform/window.h"

namespace nefelio::platform {

class EventRouter {
  public:
    using Handler = std::function<void()>;

    // `window` must outlive the router.
    explicit EventRouter(Window& window);

    // Bind a handler to clicks (or pointer moves) over the named control; a control
    // has at most one per event. Throws std::invalid_argument if the window has no
    // control of that name, so that a misspelt name fails when the window is built.
    void onClick(std::string_view control, Handler handler);
    void onPointerMove(std::string_view control, Handler handler);
    // The same for a control the window's own code has looked up.
    void onClick(ControlId control, Handler handler);
    void onPointerMove(ControlId control, Handler handler);
    // Bind a handler to clicks (or pointer moves) over the bare window.
    void onClickOverWindow(Handler handler) { windowClick_ = std::move(handler); }
    void onPointerMoveOverWindow(Handler handler) { windowMove_ = std::move(handler); }
    // Bind a handler to a key (keys.h) that neither moves focus nor presses.
    void onKey(int code, Handler handler) { keys_[code] = std::move(handler); }
    // The window's focus order; without one no control takes focus. Throws
    // std::invalid_argument as KeyboardFocus does.
    void setFocusDesign(const FocusDesign& design) { focus_.emplace(window_, design); }

    // Pointer events at `p` (twips from the inside's corner) and key presses.
    void pointerMoved(Point p);
    void pointerPressed(Point p);
    void pointerReleased(Point p);
    void keyPressed(int code);

    // Whether clicks over the control run a handler of its own.
    bool takesClicks(ControlId control) const { return bool(clicks_[control.index]); }
    // Runs the handler a click over the control runs, wherever the control lies: for
    // assistive technology and the keyboard, which press a control rather than a
    // place (the open exit door lies wholly under the ajar one, and no point reaches
    // it). A hidden control takes no events, so pressing one does nothing.
    void pressed(ControlId control);

    // Gives `control` keyboard focus, showing what the pointer over it would show
    // while the window draws its focus indicator. For a window that hands focus back
    // to the control that opened another.
    void focusOn(ControlId control);
    bool isFocusable(ControlId control) const { return focus_ && focus_->isFocusable(control); }

  private:
    void dispatch(const std::vector<Handler>& handlers, const Handler& overWindow, Point p);
    // Moves focus; once the indicator shows, as if the pointer went over the control.
    void moveFocus(std::optional<ControlId> to);
    // After every event: a focused control that was hidden or covered hands focus on.
    void keepFocusReachable();

    Window& window_;
    std::vector<Handler> clicks_;
    std::vector<Handler> moves_;
    Handler windowClick_;
    Handler windowMove_;
    std::map<int, Handler> keys_;
    std::optional<KeyboardFocus> focus_;
    // Where the main button went down: over a control, or (none) over the window.
    std::optional<std::optional<ControlId>> pressedOver_;
};

}  // namespace nefelio::platform
