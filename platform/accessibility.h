// What assistive technology (a screen reader, a magnifier that follows focus, a
// tool that reads the desktop's accessibility tree) learns of a window: each visible
// label and image as static text, a push button or a graphic, with a name and a
// description in the words a person would say. The words come from a table beside
// each window's layout; whether a control is a button comes from its click handlers.
// Nothing here is computed unless assistive technology asks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event_router.h"
#include "platform/window.h"

namespace nefelio::platform {

enum class AccessibleRole : std::uint8_t {
    StaticText,  // a label without a click of its own
    PushButton,  // a label or image with a click handler
    Graphic,     // an image without one
    // A text that is read out as soon as it appears or changes, wherever focus is:
    // the answer the user asked for.
    Notification,
};

// One row of a window's table of spoken words. Every field but `control` may be empty.
struct ControlNaming {
    std::string_view control;
    // What the control is called; empty: the label's caption, as spoken.
    std::string_view name;
    // What more there is to say: a fixed text, or the caption of another control
    // (a hint that only the pointer shows).
    std::string_view description;
    std::string_view describedBy;
    // While the control `markedBy` (an arrow) is visible, `mark` opens the description.
    std::string_view markedBy;
    std::string_view mark;
    // Only decorates, or only repeats what another control says (a shadow, a frame,
    // the backdrop, a hint already spoken as a description): out of the tree, so that
    // nothing is read twice and the pointer finds the control it is over.
    bool decorative = false;
    // Read out as soon as it appears or changes.
    bool announced = false;
};

// The spoken words of a window: its own name (empty: its caption) and its controls'.
struct WindowNaming {
    std::string_view name;
    std::span<const ControlNaming> controls;
};

struct AccessibleControl {
    AccessibleRole role = AccessibleRole::Graphic;
    std::string name;
    std::string description;
    friend bool operator==(const AccessibleControl&, const AccessibleControl&) = default;
};

// A caption as a person says it: without the blanks that pad it at either end or
// that push words apart (or onto the next line) inside it.
std::string spokenText(std::string_view caption);

// What a change to the model means to assistive technology.
enum class AccessibleChange : std::uint8_t { Shown, Hidden, Renamed, Redescribed };

struct AccessibleUpdate {
    ControlId control;
    AccessibleChange change;
    friend bool operator==(const AccessibleUpdate&, const AccessibleUpdate&) = default;
};

class WindowAccessibility {
  public:
    // Every control as assistive technology knows it, by index; none for the
    // controls it does not see.
    using Snapshot = std::vector<std::optional<AccessibleControl>>;

    // `window` and `router` must outlive it. Throws std::invalid_argument if a row
    // names a control the window lacks, so that a misspelt name fails at start-up.
    WindowAccessibility(const Window& window, const EventRouter& router,
                        const WindowNaming& naming);

    const std::string& name() const { return name_; }

    // What assistive technology sees: the visible labels and images that are not
    // decoration (shapes never take events), in reading order, top to bottom and
    // then left to right.
    bool isExposed(ControlId id) const;
    std::vector<ControlId> exposed() const;

    AccessibleControl describe(ControlId id) const;

    // Keyboard focus: whether the control can take it, and which exposed control has it.
    bool isFocusable(ControlId id) const { return router_.isFocusable(id); }
    std::optional<ControlId> focused() const;

    Snapshot snapshot() const;
    // What changed from `before` to `after`, control by control in window order: a
    // control that appears or goes is shown or hidden, one that stays may be renamed
    // or described anew.
    static std::vector<AccessibleUpdate> changes(const Snapshot& before, const Snapshot& after);
    // The same, in reading order: the order in which a listener should hear them.
    std::vector<AccessibleUpdate> changesInReadingOrder(const Snapshot& before,
                                                        const Snapshot& after) const;

  private:
    bool readsBefore(ControlId a, ControlId b) const;

    struct Row {
        const ControlNaming* naming = nullptr;
        std::optional<ControlId> describedBy;
        std::optional<ControlId> markedBy;
    };

    const Window& window_;
    const EventRouter& router_;
    std::string name_;
    std::vector<Row> rows_;  // by control index
};

}  // namespace nefelio::platform
