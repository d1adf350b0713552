/*
 * Turns each pointer-move handler into a fixed set of show, hide, caption and colour changes on
 * the window model, using ids that were looked up beforehand. The handlers keep no state of their
 * own: what shows is whatever earlier moves left. That is why overBackground and overWindow take
 * hints away. Only overCloud depends on an argument; it picks catalogue text and a photograph by
 * index.
 */
#include "main_window/hover_feedback.h"

#include "forecast/cloud_catalogue.h"

namespace nefelio::main_window {

namespace colours = platform::colours;

// The caption the clear-screen hint takes over the picture that brings the
// photographs back.
constexpr std::string_view kShowPhotographsHint = " Pone las fotos ";

// Resets all that the other handlers can show. The ajar door comes back over the open one, because
// overAjarDoor hides it.
void HoverFeedback::overBackground() {
    for (platform::ControlId id : {c_.explanation, c_.name, c_.nameShadow, c_.clearHint}) {
        window_.hide(id);
    }
    window_.show(c_.ajarDoor);
    window_.hide(c_.doorHint);
    window_.setTextColour(c_.helpLink, colours::kBlue);
    for (platform::ControlId id : {c_.northRegions, c_.southRegions, c_.screwHint, c_.helpHint,
                                   c_.credit, c_.explanationPanel}) {
        window_.hide(id);
    }
}

// Unlike the background, the strips leave the map regions, the screw, help, credit, clear and door
// hints and the explanation panel as they were.
void HoverFeedback::overWindow() {
    window_.setTextColour(c_.helpLink, colours::kBlue);
    for (platform::ControlId id : {c_.explanation, c_.name, c_.nameShadow}) {
        window_.hide(id);
    }
    window_.show(c_.ajarDoor);
}

void HoverFeedback::overHelpLink() {
    window_.setTextColour(c_.helpLink, colours::kRed);
    window_.hide(c_.name);
    window_.hide(c_.nameShadow);
    window_.show(c_.helpHint);
}

void HoverFeedback::overSeasonArrow() {
    window_.hide(c_.helpHint);
}

void HoverFeedback::overProgramTitle() {
    window_.hide(c_.screwHint);
}

void HoverFeedback::overVersion() {
    window_.show(c_.credit);
}

void HoverFeedback::overCornerScrew() {
    window_.show(c_.screwHint);
}

void HoverFeedback::overAjarDoor() {
    // The door opens under the pointer: the open door behind it takes the next
    // event there, and its click ends the program.
    window_.hide(c_.ajarDoor);
    window_.show(c_.doorHint);
}

void HoverFeedback::overOpenDoor() {
    window_.show(c_.doorHint);
}

void HoverFeedback::overClearScreen() {
    window_.show(c_.clearHint);
    window_.hide(c_.screwHint);
}

void HoverFeedback::overShowPhotographs() {
    window_.show(c_.clearHint);
    // The hint keeps this caption afterwards, because overClearScreen shows it without setting its
    // caption back.
    window_.setCaption(c_.clearHint, kShowPhotographsHint);
}

void HoverFeedback::overNorthZone() {
    window_.show(c_.northRegions);
    window_.hide(c_.southRegions);
}

void HoverFeedback::overSouthZone() {
    window_.hide(c_.northRegions);
    window_.show(c_.southRegions);
}

// `at` throws std::out_of_range for an index past the catalogue; the click and move bindings pass
// only indices below the photographs' count, which matches the catalogue's size.
void HoverFeedback::overCloud(std::size_t cloudIndex) {
    const forecast::CloudKind& cloud = forecast::kClouds.at(cloudIndex);
    window_.setCaption(c_.name, cloud.displayName);
    // The shadow copies the caption just set, so both labels read the same name.
    window_.setCaption(c_.nameShadow, window_.caption(c_.name));
    for (platform::ControlId id : {c_.explanationPanel, c_.name, c_.nameShadow, c_.explanation}) {
        window_.show(id);
    }
    window_.setCaption(c_.explanation, cloud.explanation);
    const platform::ControlId photograph = c_.photographs.at(cloudIndex);
    // These two photographs border hints the pointer may have left up. Moving from the help link
    // onto its photograph drops the help hint and its red, and moving from the opened door onto
    // `nimbo` closes the door again.
    if (photograph == c_.photographBelowHelpLink) {
        window_.hide(c_.helpHint);
        window_.setTextColour(c_.helpLink, colours::kBlue);
    } else if (photograph == c_.photographBesideExitDoor) {
        window_.show(c_.ajarDoor);
    }
}

}  // namespace nefelio::main_window
