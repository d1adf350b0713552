#include "platform/event_router.h"

namespace nefelio::platform {

EventRouter::EventRouter(const Window& window)
    : window_(window), clicks_(window.controlCount()), moves_(window.controlCount()) {}

void EventRouter::onClick(std::string_view control, Handler handler) {
    clicks_[window_.id(control).index] = std::move(handler);
}

void EventRouter::onPointerMove(std::string_view control, Handler handler) {
    moves_[window_.id(control).index] = std::move(handler);
}

void EventRouter::pressed(ControlId control) const {
    const Handler& handler = clicks_[control.index];
    if (handler && window_.isVisible(control)) {
        handler();
    }
}

void EventRouter::dispatch(const std::vector<Handler>& handlers, const Handler& overWindow,
                           Point p) const {
    const auto target = window_.hitTest(p);
    const Handler& handler = target ? handlers[target->index] : overWindow;
    if (handler) {
        handler();
    }
}

}  // namespace nefelio::platform
