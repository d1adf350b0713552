/*
 * Answers a test's questions about a Window by control name and turns named user actions into
 * WindowEvents calls. Reads go straight to the model: which controls are visible, which has focus,
 * and which takes the pointer at a point. pointOn searches outwards from a control's centre for a
 * point that the model's hit test gives to that control, so moves and clicks reach it even where a
 * control in front covers its centre. keys parses a list of key names separated by blanks and
 * sends one keyPressed for each press.
 */
#include "platform/testing/window_driver.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/keys.h"

namespace nefelio::platform::testing {

std::set<std::string> WindowDriver::visibleControls() const {
    std::set<std::string> names;
    // Walks indices rather than names, and the ordered set lists names sorted whatever the
    // front-to-back order; Window's constructor already rejects repeated names.
    for (std::size_t i = 0; i < model_.controlCount(); ++i) {
        if (model_.isVisible({i})) {
            names.emplace(model_.controlDesign({i}).name);
        }
    }
    return names;
}

std::string WindowDriver::focused() const {
    const auto focus = model_.focus();
    return focus ? std::string(model_.controlDesign(*focus).name) : "";
}

std::string WindowDriver::hit(Point p) const {
    const auto target = model_.hitTest(p);
    // When no control takes the point, the window's own name comes back, so a test tells a miss
    // from a hit by comparing with the design's name.
    return std::string(target ? model_.controlDesign(*target).name : model_.design().name);
}

Point WindowDriver::centreOf(std::string_view name) const {
    const Rect r = model_.rect(id(name));
    // Integer division truncates: a rectangle at left 100, width 15 gives x 107.
    return {r.left + r.width / 2, r.top + r.height / 2};
}

Point WindowDriver::pointOn(std::string_view name) const {
    const ControlId control = id(name);
    const Rect r = model_.rect(control);
    const Point centre = centreOf(name);
    // Steps one pixel at a time, in twips, out to half the width and height, trying the four
    // mirrored points of each offset. At dx = dy = 0 all four are the centre, so the centre is
    // tried first.
    for (int dy = 0; dy <= r.height / 2; dy += kTwipsPerPixel) {
        for (int dx = 0; dx <= r.width / 2; dx += kTwipsPerPixel) {
            for (const Point p :
                 {Point{centre.x + dx, centre.y + dy}, Point{centre.x - dx, centre.y - dy},
                  Point{centre.x + dx, centre.y - dy}, Point{centre.x - dx, centre.y + dy}}) {
                if (model_.hitTest(p) == control) {
                    return p;
                }
            }
        }
    }
    // Reached for a hidden control or a shape, which the hit test never returns, and for one
    // covered at every point searched by controls in front of it.
    throw std::invalid_argument(std::string(name) + " takes the pointer nowhere");
}

void WindowDriver::keys(std::string_view names) {
    std::istringstream in{std::string(names)};
    std::string step;
    while (in >> step) {
        int times = 1;
        // "Tab*4" splits at the star into the name before it and the count after it. std::stoi
        // throws std::invalid_argument when no digits follow, and a count of zero or less presses
        // nothing.
        if (const auto star = step.find('*'); star != std::string::npos) {
            times = std::stoi(step.substr(star + 1));
            step.resize(star);
        }
        // An unknown name throws here, after the keys of earlier steps have already been sent.
        const int code = keyCode(step);
        for (int i = 0; i < times; ++i) {
            events_.keyPressed(code);
        }
    }
}

int WindowDriver::keyCode(std::string_view name) {
    static constexpr std::pair<std::string_view, int> kCodes[] = {
        {"Tab", kKeyTab},     {"S-Tab", kKeyBacktab}, {"Left", kKeyLeft},
        {"Right", kKeyRight}, {"Up", kKeyUp},         {"Down", kKeyDown},
        {"Space", kKeySpace}, {"Enter", kKeyEnter},   {"Esc", kKeyEscape}};
    // Matching is exact and case-sensitive.
    for (const auto& [keyName, code] : kCodes) {
        if (name == keyName) {
            return code;
        }
    }
    throw std::invalid_argument("no key named " + std::string(name));
}

}  // namespace nefelio::platform::testing
