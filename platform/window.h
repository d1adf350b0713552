// A window as the program sees it: its constant description plus the live state
// of its controls. Handlers only show or hide controls, set captions and set text
// colours; everything else stays as designed.
//
// One ordered list serves both painting (back to front) and hit testing (front to
// back, first visible label or image that contains the point).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text_metrics.h"
#include "platform/window_design.h"

namespace nefelio::platform {

// Index of a control in its window's front-to-back list.
struct ControlId {
    std::size_t index = 0;
    friend constexpr bool operator==(ControlId, ControlId) = default;
};

class Window {
  public:
    // Creates every control in its designed state; auto-sized labels take the size of
    // their captions. `metrics` must outlive the window. Captions are laid out when
    // first needed, so that a label not yet shown measures no text.
    Window(const WindowDesign& design, const TextMetrics& metrics);

    const WindowDesign& design() const { return design_; }
    std::size_t controlCount() const { return controls_.size(); }
    const ControlDesign& controlDesign(ControlId id) const { return design_.controls[id.index]; }

    // The control of that name; throws std::invalid_argument when there is none,
    // so that a misspelt name fails when the window is built, not later.
    ControlId id(std::string_view name) const;
    std::optional<ControlId> find(std::string_view name) const;

    bool isVisible(ControlId id) const { return controls_[id.index].visible; }
    void setVisible(ControlId id, bool visible);
    void show(ControlId id) { setVisible(id, true); }
    void hide(ControlId id) { setVisible(id, false); }

    // Labels only. Setting the caption of an auto-sized label resizes it, keeping
    // its left and top edges.
    const std::string& caption(ControlId id) const { return controls_[id.index].caption; }
    void setCaption(ControlId id, std::string_view caption);
    Colour textColour(ControlId id) const { return controls_[id.index].textColour; }
    void setTextColour(ControlId id, Colour colour);

    // Keyboard focus: the control that Space and Enter press, if any, and whether its
    // indicator is drawn. A window draws none until the first key that moves focus,
    // as desktops do, so that a window used with the mouse alone looks as designed.
    std::optional<ControlId> focus() const { return focus_; }
    void setFocus(std::optional<ControlId> id);
    bool focusIndicatorShown() const { return focusIndicatorShown_; }
    void showFocusIndicator();

    // The rectangles whose look changed since the last call, and only those: a
    // change to a hidden control, or a value set again, damages nothing. The
    // adapter repaints them after each event.
    std::vector<Rect> takeDamage();

    // The control's rectangle now: auto-sized labels follow their captions.
    Rect rect(ControlId id) const { return laidOut(id.index).rect; }
    // What lies inside its one-pixel border, if it has one: a label's text, an
    // image's picture.
    Rect contentRect(ControlId id) const { return insideBorder(controlDesign(id), rect(id)); }

    // The front-most visible label or image whose rectangle contains `p`; none when
    // the point belongs to the window itself. Shapes and hidden controls take no events.
    std::optional<ControlId> hitTest(Point p) const;

    // The lines a label shows: one for an auto-sized label, the wrapped lines that
    // reach into its rectangle otherwise.
    const std::vector<std::string>& captionLines(ControlId id) const {
        return laidOut(id.index).lines;
    }

    const TextMetrics& metrics() const { return metrics_; }

  private:
    struct LiveState {
        bool visible = false;
        std::string caption;
        Colour textColour;
        // What the caption's layout gives: an auto-sized label's size, a label's lines.
        mutable Rect rect;
        mutable std::vector<std::string> lines;  // labels only
        mutable bool laidOut = false;
    };

    static Rect insideBorder(const ControlDesign& design, Rect r);
    // The control's state with its caption laid out.
    const LiveState& laidOut(std::size_t index) const;
    // Sizes an auto-sized label to its caption and lays out the lines any label shows.
    void layOutCaption(const ControlDesign& design, const LiveState& state) const;
    void damage(const Rect& r);

    const WindowDesign& design_;
    const TextMetrics& metrics_;
    std::vector<LiveState> controls_;
    std::unordered_map<std::string_view, std::size_t> byName_;
    std::vector<Rect> damage_;
    std::optional<ControlId> focus_;
    bool focusIndicatorShown_ = false;
};

}  // namespace nefelio::platform
