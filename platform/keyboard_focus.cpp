/*
 * Answers one window's focus questions. The constructor turns the design's names into control ids
 * once. Every later query asks the window afresh whether a control is visible and what lies in
 * front of it, so the answers follow the window as it changes. Tab, Shift+Tab, the arrows and
 * successor all walk a ring of ids through step, which skips any control that cannot take focus.
 */
#include "platform/keyboard_focus.h"

#include <algorithm>
#include <stdexcept>

#include "platform/keys.h"

namespace nefelio::platform {

// Integer halves round down: a control at left 0 and 101 wide has its middle at x 50.
Point middleOf(const Window& window, ControlId id) {
    const Rect r = window.rect(id);
    return {r.left + r.width / 2, r.top + r.height / 2};
}

KeyboardFocus::KeyboardFocus(const Window& window, const FocusDesign& design) : window_(window) {
    for (const std::string_view name : design.order) {
        order_.push_back(window.id(name));
    }
    for (const ArrowGroup& group : design.arrowGroups) {
        Group& g = groups_.emplace_back();
        // Zero columns counts as one, so the row step in arrowTarget is never zero.
        g.columns = std::max<std::size_t>(group.columns, 1);
        for (const std::string_view name : group.members) {
            const ControlId id = window.id(name);
            // The whole order is already resolved here, so a group can only hold controls that Tab
            // also reaches.
            if (!position(id)) {
                throw std::invalid_argument("window " + std::string(window.design().name) + ": " +
                                            std::string(name) +
                                            " is grouped for the arrow keys but not in the "
                                            "focus order");
            }
            g.members.push_back(id);
        }
    }
    // An empty name leaves hintsClearedBy_ empty, which stands for the bare window.
    if (!design.hintsClearedBy.empty()) {
        hintsClearedBy_ = window.id(design.hintsClearedBy);
    }
}

std::optional<std::size_t> KeyboardFocus::position(ControlId id) const {
    const auto found = std::find(order_.begin(), order_.end(), id);
    if (found == order_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - order_.begin());
}

bool KeyboardFocus::isFocusable(ControlId id) const {
    if (!position(id) || !window_.isVisible(id)) {
        return false;
    }
    // The window is asked what takes clicks at the control's middle. The control is focusable if
    // nothing is there, if it is the control itself, or if what is there lies outside the focus
    // order.
    const std::optional<ControlId> inFront = window_.hitTest(middleOf(window_, id));
    return !inFront || *inFront == id || !position(*inFront);
}

bool KeyboardFocus::isFocusKey(int key) {
    switch (key) {
        case kKeyTab:
        case kKeyBacktab:
        case kKeyLeft:
        case kKeyRight:
        case kKeyUp:
        case kKeyDown:
            return true;
        default:
            return false;
    }
}

std::optional<ControlId> KeyboardFocus::step(const std::vector<ControlId>& ring, std::size_t start,
                                             std::ptrdiff_t step) const {
    const auto n = static_cast<std::ptrdiff_t>(ring.size());
    for (std::ptrdiff_t k = 1; k <= n; ++k) {
        // The double modulo keeps negative steps in range: with n 4, start 0 and step -1, k 1
        // gives ((-1 % 4) + 4) % 4 = 3. With a step of 1 or -1, every member is tried once, start
        // itself last. An empty ring runs no rounds.
        const std::ptrdiff_t index = ((static_cast<std::ptrdiff_t>(start) + k * step) % n + n) % n;
        const ControlId candidate = ring[static_cast<std::size_t>(index)];
        if (isFocusable(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<ControlId> KeyboardFocus::target(int key, std::optional<ControlId> from) const {
    if (order_.empty()) {
        return std::nullopt;
    }
    // A control outside the order counts as nowhere, so Shift+Tab from nowhere steps back from 0
    // to the last control.
    const std::optional<std::size_t> at = from ? position(*from) : std::nullopt;
    switch (key) {
        case kKeyTab:
            // From nowhere, the first control is the first candidate.
            return step(order_, at.value_or(order_.size() - 1), 1);
        case kKeyBacktab:
            return step(order_, at.value_or(0), -1);
        case kKeyLeft:
        case kKeyRight:
        case kKeyUp:
        case kKeyDown:
            // Arrows move only from a focused control.
            return from ? arrowTarget(key, *from) : std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<ControlId> KeyboardFocus::arrowTarget(int key, ControlId from) const {
    // Only the first group that holds `from` is used.
    for (const Group& group : groups_) {
        const auto found = std::find(group.members.begin(), group.members.end(), from);
        if (found == group.members.end()) {
            continue;
        }
        const auto index = static_cast<std::size_t>(found - group.members.begin());
        // A group that fits in one row moves up and down by one. A larger group moves by a whole
        // row: with 6 members in 3 columns, Down from index 4 wraps to index 1.
        const bool oneRow = group.members.size() <= group.columns;
        const auto row = static_cast<std::ptrdiff_t>(oneRow ? 1 : group.columns);
        switch (key) {
            case kKeyLeft:
                return step(group.members, index, -1);
            case kKeyRight:
                return step(group.members, index, 1);
            case kKeyUp:
                return step(group.members, index, -row);
            default:
                return step(group.members, index, row);
        }
    }
    return std::nullopt;
}

std::optional<ControlId> KeyboardFocus::successor(ControlId lost) const {
    // What now takes clicks at the lost control's middle is preferred, if it can take focus.
    const std::optional<ControlId> inFront = window_.hitTest(middleOf(window_, lost));
    if (inFront && isFocusable(*inFront)) {
        return inFront;
    }
    // A lost control outside the order falls back on Tab from nowhere.
    if (const std::optional<std::size_t> at = position(lost)) {
        return step(order_, *at, 1);
    }
    return target(kKeyTab, std::nullopt);
}

}  // namespace nefelio::platform
