// Drives a window of the null platform as a user would, by control name: reads what
// it shows, finds where a control takes the pointer, moves, clicks, presses keys and
// presses controls as assistive technology does. A name the window lacks, or a
// control that takes the pointer nowhere, throws std::invalid_argument, which a test
// reports as a failure naming it.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/services.h"
#include "platform/window.h"

namespace nefelio::platform::testing {

class WindowDriver {
  public:
    // `model` and `events` must outlive the driver.
    WindowDriver(const Window& model, WindowEvents& events) : model_(model), events_(events) {}

    ControlId id(std::string_view name) const { return model_.id(name); }
    bool visible(std::string_view name) const { return model_.isVisible(id(name)); }
    const std::string& caption(std::string_view name) const { return model_.caption(id(name)); }
    Colour colour(std::string_view name) const { return model_.textColour(id(name)); }
    // The names of the visible controls.
    std::set<std::string> visibleControls() const;
    // The name of the focused control, or "" when none has focus.
    std::string focused() const;
    // The name of the control that takes the pointer at `p`, or the window's name.
    std::string hit(Point p) const;

    // The centre of a control's rectangle, whatever lies there.
    Point centreOf(std::string_view name) const;
    // A point where the control takes pointer events: the first one, from its centre
    // outwards, that the hit test gives to it.
    Point pointOn(std::string_view name) const;

    void moveTo(Point p) { events_.pointerMoved(p); }
    void clickAt(Point p) { events_.clicked(p); }
    void moveOver(std::string_view name) { moveTo(pointOn(name)); }
    void click(std::string_view name) { clickAt(pointOn(name)); }
    // A press from assistive technology, which names the control.
    void press(std::string_view name) { events_.pressed(id(name)); }
    // Presses keys by name, separated by blanks: Tab, S-Tab, Left, Right, Up, Down,
    // Space, Enter, Esc; "Tab*4" is Tab four times.
    void keys(std::string_view names);
    // The code of a key named as `keys` names it.
    static int keyCode(std::string_view name);

  private:
    const Window& model_;
    WindowEvents& events_;
};

}  // namespace nefelio::platform::testing
