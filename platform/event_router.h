// Routes a window's pointer events to handlers bound by control name: an event goes
// to the front-most visible label or image under the pointer, else to the window
// itself. A control without a handler still takes the event, and nothing happens.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace nefelio::platform {

class EventRouter {
  public:
    using Handler = std::function<void()>;

    // `window` must outlive the router.
    explicit EventRouter(const Window& window);

    // Bind a handler to clicks (or pointer moves) over the named control; a control
    // has at most one per event. Throws std::invalid_argument if the window has no
    // control of that name, so that a misspelt name fails when the window is built.
    void onClick(std::string_view control, Handler handler);
    void onPointerMove(std::string_view control, Handler handler);
    // Bind a handler to clicks (or pointer moves) over the bare window.
    void onClickOverWindow(Handler handler) { windowClick_ = std::move(handler); }
    void onPointerMoveOverWindow(Handler handler) { windowMove_ = std::move(handler); }

    // Runs the handler the event at `p` (twips from the inside's corner) goes to.
    void clicked(Point p) const { dispatch(clicks_, windowClick_, p); }
    void pointerMoved(Point p) const { dispatch(moves_, windowMove_, p); }

    // Whether clicks over the control run a handler of its own.
    bool takesClicks(ControlId control) const { return bool(clicks_[control.index]); }
    // Runs the handler a click over the control runs, wherever the control lies: for
    // assistive technology, which presses a control it names rather than a place
    // (the open exit door lies wholly under the ajar one, and no point reaches it).
    // A hidden control takes no events, so pressing one does nothing.
    void pressed(ControlId control) const;

  private:
    void dispatch(const std::vector<Handler>& handlers, const Handler& overWindow, Point p) const;

    const Window& window_;
    std::vector<Handler> clicks_;
    std::vector<Handler> moves_;
    Handler windowClick_;
    Handler windowMove_;
};

}  // namespace nefelio::platform
