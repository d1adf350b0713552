/*
 * Builds, for one window, a row of spoken words per control from its WindowNaming table, then
 * answers assistive technology from the window's live state: which controls are exposed, in what
 * reading order, and with what role, name and description. The constructor resolves every control
 * name to an index once; later calls only read the window and router. snapshot and changes let a
 * caller compare two moments and report controls shown, hidden, renamed or redescribed.
 */
#include "platform/accessibility.h"

#include <algorithm>
#include <tuple>

namespace nefelio::platform {
namespace {

// An empty link means none; any other name goes through window.id, so a misspelt link fails in the
// constructor.
std::optional<ControlId> findIfNamed(const Window& window, std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    return window.id(name);
}

// Sentences joined as they are read: a full stop between them unless one ends the first.
void appendSentence(std::string& text, std::string_view sentence) {
    if (sentence.empty()) {
        return;
    }
    if (!text.empty()) {
        // For example "Help" then "Opens" gives "Help. Opens", while "Done." then "Opens" gives
        // "Done. Opens".
        text += text.back() == '.' ? " " : ". ";
    }
    text += sentence;
}

}  // namespace

// Blanks are dropped until the first character and a run of them becomes one pending blank,
// written only when another character follows: " Mayo  a  Octubre " becomes "Mayo a Octubre". Only
// the space character counts as a blank.
std::string spokenText(std::string_view caption) {
    std::string text;
    bool blankPending = false;
    for (const char c : caption) {
        if (c == ' ') {
            blankPending = !text.empty();
            continue;
        }
        if (blankPending) {
            text += ' ';
            blankPending = false;
        }
        text += c;
    }
    return text;
}

WindowAccessibility::WindowAccessibility(const Window& window, const EventRouter& router,
                                         const WindowNaming& naming)
    : window_(window),
      router_(router),
      name_(naming.name.empty() ? window.design().caption : naming.name),
      rows_(window.controlCount()) {
    // Rows start empty for every control; a later row for the same control replaces an earlier
    // one.
    for (const ControlNaming& row : naming.controls) {
        rows_[window.id(row.control).index] =
            Row{&row, findIfNamed(window, row.describedBy), findIfNamed(window, row.markedBy)};
    }
}

bool WindowAccessibility::isExposed(ControlId id) const {
    const ControlNaming* naming = rows_[id.index].naming;
    return window_.isVisible(id) && window_.controlDesign(id).kind != ControlKind::Shape &&
           !(naming && naming->decorative);
}

bool WindowAccessibility::readsBefore(ControlId a, ControlId b) const {
    const Rect ra = window_.rect(a);
    const Rect rb = window_.rect(b);
    // Top first, then left; the stable sorts in the callers keep window order for controls at the
    // same place.
    return std::tie(ra.top, ra.left) < std::tie(rb.top, rb.left);
}

std::vector<ControlId> WindowAccessibility::exposed() const {
    std::vector<ControlId> ids;
    for (std::size_t i = 0; i < window_.controlCount(); ++i) {
        if (isExposed(ControlId{i})) {
            ids.push_back(ControlId{i});
        }
    }
    std::stable_sort(ids.begin(), ids.end(),
                     [this](ControlId a, ControlId b) { return readsBefore(a, b); });
    return ids;
}

AccessibleControl WindowAccessibility::describe(ControlId id) const {
    const ControlKind kind = window_.controlDesign(id).kind;
    const Row& row = rows_[id.index];
    AccessibleControl result;
    // Role precedence is announced, then a click handler, then kind; a label falls back to its
    // caption for a name, while an image without a named row gets none.
    if (row.naming && row.naming->announced) {
        result.role = AccessibleRole::Notification;
    } else if (router_.takesClicks(id)) {
        result.role = AccessibleRole::PushButton;
    } else {
        result.role =
            kind == ControlKind::Label ? AccessibleRole::StaticText : AccessibleRole::Graphic;
    }
    if (row.naming && !row.naming->name.empty()) {
        result.name = spokenText(row.naming->name);
    } else if (kind == ControlKind::Label) {
        result.name = spokenText(window_.caption(id));
    }
    // The description is built as mark, fixed text, then linked caption; the mark is added as
    // written, the other two pass through spokenText.
    if (row.markedBy && window_.isVisible(*row.markedBy)) {
        appendSentence(result.description, row.naming->mark);
    }
    if (row.naming) {
        appendSentence(result.description, spokenText(row.naming->description));
    }
    if (row.describedBy) {
        appendSentence(result.description, spokenText(window_.caption(*row.describedBy)));
    }
    return result;
}

std::optional<ControlId> WindowAccessibility::focused() const {
    const std::optional<ControlId> focus = window_.focus();
    // Focus on a hidden, shape or decorative control is reported as no focus.
    return focus && isExposed(*focus) ? focus : std::nullopt;
}

WindowAccessibility::Snapshot WindowAccessibility::snapshot() const {
    Snapshot snapshot(window_.controlCount());
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        if (isExposed(ControlId{i})) {
            snapshot[i] = describe(ControlId{i});
        }
    }
    return snapshot;
}

std::vector<AccessibleUpdate> WindowAccessibility::changes(const Snapshot& before,
                                                           const Snapshot& after) {
    std::vector<AccessibleUpdate> updates;
    // Snapshots are compared index by index up to the shorter one; a control both renamed and
    // redescribed gives two updates, Renamed first, and a change of role alone gives none.
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        const ControlId id{i};
        if (!before[i] && after[i]) {
            updates.push_back({id, AccessibleChange::Shown});
        } else if (before[i] && !after[i]) {
            updates.push_back({id, AccessibleChange::Hidden});
        } else if (before[i] && after[i]) {
            if (before[i]->name != after[i]->name) {
                updates.push_back({id, AccessibleChange::Renamed});
            }
            if (before[i]->description != after[i]->description) {
                updates.push_back({id, AccessibleChange::Redescribed});
            }
        }
    }
    return updates;
}

std::vector<AccessibleUpdate> WindowAccessibility::changesInReadingOrder(
    const Snapshot& before, const Snapshot& after) const {
    std::vector<AccessibleUpdate> updates = changes(before, after);
    // Positions are read from the window now, not when the snapshots were taken; the stable sort
    // keeps Renamed before Redescribed for one control.
    std::stable_sort(updates.begin(), updates.end(),
                     [this](const AccessibleUpdate& a, const AccessibleUpdate& b) {
                         return readsBefore(a.control, b.control);
                     });
    return updates;
}

}  // namespace nefelio::platform
