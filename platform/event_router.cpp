#include "platform/event_router.h"

#include "platform/keys.h"

namespace nefelio::platform {

EventRouter::EventRouter(Window& window)
    : window_(window), clicks_(window.controlCount()), moves_(window.controlCount()) {}

void EventRouter::onClick(std::string_view control, Handler handler) {
    onClick(window_.id(control), std::move(handler));
}

void EventRouter::onPointerMove(std::string_view control, Handler handler) {
    onPointerMove(window_.id(control), std::move(handler));
}

void EventRouter::onClick(ControlId control, Handler handler) {
    clicks_.at(control.index) = std::move(handler);
}

void EventRouter::onPointerMove(ControlId control, Handler handler) {
    moves_.at(control.index) = std::move(handler);
}

void EventRouter::dispatch(const std::vector<Handler>& handlers, const Handler& overWindow,
                           Point p) {
    const auto target = window_.hitTest(p);
    const Handler& handler = target ? handlers[target->index] : overWindow;
    if (handler) {
        handler();
    }
}

void EventRouter::pointerMoved(Point p) {
    dispatch(moves_, windowMove_, p);
    keepFocusReachable();
}

void EventRouter::pointerPressed(Point p) {
    pressedOver_ = window_.hitTest(p);
}

void EventRouter::pointerReleased(Point p) {
    if (!pressedOver_) {
        return;  // the press went to another window, or was the second of a double click
    }
    const std::optional<ControlId> target = window_.hitTest(p);
    const bool click = *pressedOver_ == target;
    pressedOver_.reset();
    if (!click) {
        return;
    }
    // A click on a control of the focus order gives it focus, as on any desktop.
    if (target && isFocusable(*target)) {
        window_.setFocus(target);
    }
    dispatch(clicks_, windowClick_, p);
    keepFocusReachable();
}

void EventRouter::pressed(ControlId control) {
    const Handler& handler = clicks_[control.index];
    if (handler && window_.isVisible(control)) {
        handler();
    }
    keepFocusReachable();
}

void EventRouter::keyPressed(int code) {
    if (focus_ && KeyboardFocus::isFocusKey(code)) {
        window_.showFocusIndicator();
        if (const std::optional<ControlId> to = focus_->target(code, window_.focus())) {
            moveFocus(to);
        }
        keepFocusReachable();
        return;
    }
    if ((code == kKeySpace || code == kKeyEnter) && window_.focus()) {
        window_.showFocusIndicator();
        pressed(*window_.focus());
        return;
    }
    if (const auto bound = keys_.find(code); bound != keys_.end() && bound->second) {
        bound->second();
        keepFocusReachable();
    }
}

void EventRouter::focusOn(ControlId control) {
    if (isFocusable(control)) {
        moveFocus(control);
    }
}

void EventRouter::moveFocus(std::optional<ControlId> to) {
    const bool moved = window_.focus() != to;
    window_.setFocus(to);
    if (!moved || !to || !window_.focusIndicatorShown()) {
        return;
    }
    // The pointer leaves for the place that clears every hint, then comes to the
    // middle of the focused control, where it meets what a pointer there would meet.
    const std::optional<ControlId> clearer = focus_->hintsClearedBy();
    const Handler& clear = clearer ? moves_[clearer->index] : windowMove_;
    if (clear) {
        clear();
    }
    dispatch(moves_, windowMove_, middleOf(window_, *to));
}

void EventRouter::keepFocusReachable() {
    // A handler that runs as focus moves may hide or cover the newly focused control
    // in turn; a window has only so many controls to pass focus along.
    for (std::size_t tries = 0; tries < window_.controlCount(); ++tries) {
        const std::optional<ControlId> focused = window_.focus();
        if (!focus_ || !focused || focus_->isFocusable(*focused)) {
            return;
        }
        const std::optional<ControlId> next = focus_->successor(*focused);
        if (!next) {
            window_.setFocus(std::nullopt);
            return;
        }
        moveFocus(next);
    }
}

}  // namespace nefelio::platform
