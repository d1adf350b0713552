/*
 * Holds the live state of a window's controls and records which rectangles need repainting as that
 * state changes. Each setter compares with the current value and damages the control's rectangle
 * only when something changes, and takeDamage hands the collected rectangles over and empties the
 * list. Caption layout is lazy: a caption change clears laidOut, and rect, hitTest and
 * captionLines lay the caption out again through laidOut, which writes the mutable fields from
 * const methods. Hit testing walks the list front to back, skipping hidden controls and shapes.
 */
#include "platform/window.h"

#include <stdexcept>
#include <utility>

#include "platform/text_layout.h"

namespace nefelio::platform {

Window::Window(const WindowDesign& design, const TextMetrics& metrics)
    : design_(design), metrics_(metrics) {
    controls_.reserve(design.controls.size());
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const ControlDesign& c = design.controls[i];
        // byName_ keys are string_views into the design's names, so the design must outlive the
        // window. A repeated name throws before the window is complete.
        if (!byName_.emplace(c.name, i).second) {
            throw std::invalid_argument("window " + std::string(design.name) +
                                        " has two controls named " + std::string(c.name));
        }
        // Every control starts at its designed rectangle with no lines. laidOut starts true for
        // images and shapes, which layOutCaption leaves untouched, and false for labels, which are
        // laid out on first use.
        controls_.push_back({c.visible,
                             std::string(c.caption),
                             c.textColour,
                             c.rect,
                             {},
                             c.kind != ControlKind::Label});
    }
}

std::optional<ControlId> Window::find(std::string_view name) const {
    const auto it = byName_.find(name);
    if (it == byName_.end()) {
        return std::nullopt;
    }
    return ControlId{it->second};
}

ControlId Window::id(std::string_view name) const {
    if (auto found = find(name)) {
        return *found;
    }
    throw std::invalid_argument("window " + std::string(design_.name) + " has no control named " +
                                std::string(name));
}

void Window::setVisible(ControlId id, bool visible) {
    // id must come from this window, as id() and find() give; its index is used directly.
    LiveState& state = controls_[id.index];
    if (state.visible != visible) {
        state.visible = visible;
        // Showing and hiding both damage the rectangle, and rect(id) may lay the caption out
        // first.
        damage(rect(id));
    }
}

void Window::setCaption(ControlId id, std::string_view caption) {
    LiveState& state = controls_[id.index];
    if (state.caption == caption) {
        return;
    }
    // A hidden label only marks itself stale: nothing on screen changes, and no text is measured
    // until the label is next needed.
    if (!state.visible) {
        state.caption = caption;
        state.laidOut = false;  // laid out again once needed
        return;
    }
    // The old rectangle is read before the caption changes because an auto-sized label's rectangle
    // follows its caption. A label 300 wide that becomes 600 wide damages both rectangles, and the
    // second rect(id) lays it out again. A label of fixed size damages once.
    const Rect before = rect(id);
    state.caption = caption;
    state.laidOut = false;
    damage(before);
    if (!(rect(id) == before)) {
        damage(rect(id));
    }
}

void Window::setTextColour(ControlId id, Colour colour) {
    LiveState& state = controls_[id.index];
    if (state.textColour != colour) {
        state.textColour = colour;
        // A hidden control's colour is stored but damages nothing.
        if (state.visible) {
            damage(rect(id));
        }
    }
}

void Window::setFocus(std::optional<ControlId> id) {
    if (focus_ == id) {
        return;
    }
    // The indicator is drawn on the focused control: where it was and where it goes.
    for (const std::optional<ControlId>& changed : {focus_, id}) {
        // Before the indicator is first shown nothing is damaged, since focus is not yet drawn; an
        // empty side of the change is skipped.
        if (focusIndicatorShown_ && changed && isVisible(*changed)) {
            damage(rect(*changed));
        }
    }
    focus_ = id;
}

void Window::showFocusIndicator() {
    if (focusIndicatorShown_) {
        return;
    }
    focusIndicatorShown_ = true;
    // Only the focused control's rectangle changes look, and only if it is visible.
    if (focus_ && isVisible(*focus_)) {
        damage(rect(*focus_));
    }
}

void Window::damage(const Rect& r) {
    // Damage that nobody takes (a window never shown) stays bounded: past a few dozen
    // rectangles the whole inside is damaged.
    constexpr std::size_t kMostRectangles = 64;
    // With 64 rectangles held, the next call replaces them all with one rectangle covering the
    // inside, and later calls add to that one.
    if (damage_.size() >= kMostRectangles) {
        damage_.assign(1, Rect{0, 0, design_.inside.width, design_.inside.height});
        return;
    }
    damage_.push_back(r);
}

std::vector<Rect> Window::takeDamage() {
    // damage_ is left empty, so each rectangle is reported once.
    return std::exchange(damage_, {});
}

const Window::LiveState& Window::laidOut(std::size_t index) const {
    const LiveState& state = controls_[index];
    // Const because rect, hitTest and captionLines are const; the fields it writes are mutable.
    if (!state.laidOut) {
        layOutCaption(design_.controls[index], state);
        state.laidOut = true;
    }
    return state;
}

namespace {

// How wide a control's single-line border is: one pixel, or none. A shape's outline
// is drawn over its fill and takes nothing from it.
int borderLine(const ControlDesign& design) {
    return design.border && design.kind != ControlKind::Shape ? kTwipsPerPixel : 0;
}

}  // namespace

Rect Window::insideBorder(const ControlDesign& design, Rect r) {
    const int line = borderLine(design);
    return {r.left + line, r.top + line, r.width - 2 * line, r.height - 2 * line};
}

void Window::layOutCaption(const ControlDesign& design, const LiveState& state) const {
    // Images and shapes keep their designed rectangle and no lines.
    if (design.kind != ControlKind::Label) {
        return;
    }
    if (design.autoSize) {
        // The text, and the border's lines round it.
        const int frame = 2 * borderLine(design);
        // Left and top stay as designed; width and height are the text's plus one border line on
        // each side.
        state.rect = Rect{design.rect.left, design.rect.top,
                          metrics_.textWidth(state.caption, design.font) + frame,
                          metrics_.lineHeight(design.font) + frame};
        // An auto-sized label never wraps: its whole caption is its one line, including any line
        // breaks in it.
        state.lines = {state.caption};
    } else {
        // For a label that is not auto-sized, state.rect is the designed rectangle set in the
        // constructor, and wrapping uses the space inside the border.
        const Rect text = insideBorder(design, state.rect);
        state.lines = wrapText(state.caption, design.font, text.width, text.height, metrics_);
    }
}

std::optional<ControlId> Window::hitTest(Point p) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const LiveState& state = controls_[i];
        // Shapes and hidden controls are ruled out before laidOut runs, and the first match wins
        // because the list runs front to back.
        if (state.visible && design_.controls[i].kind != ControlKind::Shape &&
            laidOut(i).rect.contains(p)) {
            return ControlId{i};
        }
    }
    return std::nullopt;
}

}  // namespace nefelio::platform
