// Which control the keyboard reaches: a window's focus order, the groups the arrow
// keys move within, and what takes focus when the focused control can no longer
// have it. It only answers questions; the router moves focus and runs handlers.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace nefelio::platform {

// Controls laid out in rows of `columns`, in reading order, among which the arrow
// keys move: left and right to the previous and next, up and down to the row above
// and below (in a single row, like left and right). Both wrap.
struct ArrowGroup {
    std::span<const std::string_view> members;
    std::size_t columns = 1;
};

// What a window's table says of the keyboard.
struct FocusDesign {
    // Tab goes forwards through it, Shift+Tab backwards; both wrap.
    std::span<const std::string_view> order;
    std::span<const ArrowGroup> arrowGroups;
    // Focus shows what the pointer shows: as if the pointer had left the control
    // that had focus for the control named here (empty: the bare window), whose
    // pointer-move handler takes every hint away, and then come to the new one.
    std::string_view hintsClearedBy;
};

class KeyboardFocus {
  public:
    // Throws std::invalid_argument if the design names a control the window lacks,
    // or groups a control that is not in the focus order.
    KeyboardFocus(const Window& window, const FocusDesign& design);

    // A control in the order that is visible and not covered, at its middle, by
    // another control of the order: the one in front takes clicks there, and focus.
    bool isFocusable(ControlId id) const;

    // Where a focus key (Tab, Shift+Tab, an arrow) moves focus from `from`; none
    // when the key is no focus key or nothing can take focus.
    std::optional<ControlId> target(int key, std::optional<ControlId> from) const;
    static bool isFocusKey(int key);

    // What takes focus from `lost`, which can no longer have it: the control of the
    // order that now takes clicks at its place, else the next focusable one.
    std::optional<ControlId> successor(ControlId lost) const;

    // The point whose pointer-move handler clears every hint; none: the bare window.
    std::optional<ControlId> hintsClearedBy() const { return hintsClearedBy_; }

  private:
    // Position in the focus order; none for a control outside it.
    std::optional<std::size_t> position(ControlId id) const;
    // The next focusable control in `ring` from position `start` (excluded) in steps
    // of `step`, wrapping; none when no member is focusable.
    std::optional<ControlId> step(const std::vector<ControlId>& ring, std::size_t start,
                                  std::ptrdiff_t step) const;
    std::optional<ControlId> arrowTarget(int key, ControlId from) const;

    struct Group {
        std::vector<ControlId> members;
        std::size_t columns = 1;
    };

    const Window& window_;
    std::vector<ControlId> order_;
    std::vector<Group> groups_;
    std::optional<ControlId> hintsClearedBy_;
};

// The middle of a control as it is now, where focus shows what the pointer shows.
Point middleOf(const Window& window, ControlId id);

}  // namespace nefelio::platform
