#include "main_window/hover_feedback.h"

#include "forecast/cloud_catalogue.h"

namespace nefelio::main_window {

namespace colours = platform::colours;

// The caption the clear-screen hint takes over the picture that brings the
// photographs back.
constexpr std::string_view kShowPhotographsHint = " Pone las fotos ";

HoverFeedback::HoverFeedback(platform::Window& window)
    : window_(window),
      helpLink_(window.id("titulo")),
      helpHint_(window.id("info")),
      name_(window.id("forma")),
      nameShadow_(window.id("sombraforma")),
      explanation_(window.id("explica")),
      explanationPanel_(window.id("contorno")),
      clearHint_(window.id("limpia")),
      screwHint_(window.id("sale")),
      doorHint_(window.id("cierra")),
      ajarDoor_(window.id("salida")),
      northRegions_(window.id("selec1")),
      southRegions_(window.id("selec2")),
      credit_(window.id("by")) {
    // The first photograph lies just below the help link and its hint; the last one
    // beside the exit door.
    struct Placed {
        std::string_view photograph;
        Neighbour neighbour;
    };
    for (const Placed& placed :
         {Placed{"cirrosespe", Neighbour::HelpLink}, Placed{"nimbo", Neighbour::ExitDoor}}) {
        const Id photograph = window.id(placed.photograph);
        for (std::size_t i = 0; i < forecast::kClouds.size(); ++i) {
            if (window.id(forecast::kClouds[i].photograph) == photograph) {
                neighbours_[i] = placed.neighbour;
            }
        }
    }
}

void HoverFeedback::overBackground() {
    for (Id id : {explanation_, name_, nameShadow_, clearHint_}) {
        window_.hide(id);
    }
    window_.show(ajarDoor_);
    window_.hide(doorHint_);
    window_.setTextColour(helpLink_, colours::kBlue);
    for (Id id :
         {northRegions_, southRegions_, screwHint_, helpHint_, credit_, explanationPanel_}) {
        window_.hide(id);
    }
}

void HoverFeedback::overWindow() {
    window_.setTextColour(helpLink_, colours::kBlue);
    for (Id id : {explanation_, name_, nameShadow_}) {
        window_.hide(id);
    }
    window_.show(ajarDoor_);
}

void HoverFeedback::overHelpLink() {
    window_.setTextColour(helpLink_, colours::kRed);
    window_.hide(name_);
    window_.hide(nameShadow_);
    window_.show(helpHint_);
}

void HoverFeedback::overSeasonArrow() {
    window_.hide(helpHint_);
}

void HoverFeedback::overProgramTitle() {
    window_.hide(screwHint_);
}

void HoverFeedback::overVersion() {
    window_.show(credit_);
}

void HoverFeedback::overCornerScrew() {
    window_.show(screwHint_);
}

void HoverFeedback::overAjarDoor() {
    // The door opens under the pointer: the open door behind it takes the next
    // event there, and its click ends the program.
    window_.hide(ajarDoor_);
    window_.show(doorHint_);
}

void HoverFeedback::overOpenDoor() {
    window_.show(doorHint_);
}

void HoverFeedback::overClearScreen() {
    window_.show(clearHint_);
    window_.hide(screwHint_);
}

void HoverFeedback::overShowPhotographs() {
    window_.show(clearHint_);
    window_.setCaption(clearHint_, kShowPhotographsHint);
}

void HoverFeedback::overNorthZone() {
    window_.show(northRegions_);
    window_.hide(southRegions_);
}

void HoverFeedback::overSouthZone() {
    window_.hide(northRegions_);
    window_.show(southRegions_);
}

void HoverFeedback::overCloud(std::size_t cloudIndex) {
    const forecast::CloudKind& cloud = forecast::kClouds.at(cloudIndex);
    window_.setCaption(name_, cloud.displayName);
    window_.setCaption(nameShadow_, window_.caption(name_));
    for (Id id : {explanationPanel_, name_, nameShadow_, explanation_}) {
        window_.show(id);
    }
    window_.setCaption(explanation_, cloud.explanation);
    switch (neighbours_[cloudIndex]) {
        case Neighbour::HelpLink:
            window_.hide(helpHint_);
            window_.setTextColour(helpLink_, colours::kBlue);
            break;
        case Neighbour::ExitDoor:
            window_.show(ajarDoor_);
            break;
        case Neighbour::None:
            break;
    }
}

}  // namespace nefelio::main_window
