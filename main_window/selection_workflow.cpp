/*
 * Carries out each click by showing, hiding, recolouring and recaptioning controls through
 * window_, asking the services only for today's date and the sound. A choice runs cloud first,
 * which shows the map halves and winds and stores the cloud key, then an optional zone, then a
 * wind, which reads both stored keys back to look up the forecast. clearScreen hides all of it and
 * leaves the button for showPhotographs.
 */
#include "main_window/selection_workflow.h"

#include "forecast/cloud_catalogue.h"
#include "forecast/forecast_table.h"
#include "forecast/season_rule.h"

namespace nefelio::main_window {

namespace colours = platform::colours;
using forecast::kClouds;
using forecast::kNorthZoneKey;
using forecast::kSouthZoneKey;
using forecast::lookupForecast;
using forecast::Season;
using forecast::seasonForDate;

// The panel, season arrows and answers of an earlier forecast are hidden, so each new cloud starts
// without one; kClouds.at throws std::out_of_range for an index past the catalogue.
void SelectionWorkflow::chooseCloud(std::size_t cloudIndex) {
    window_.hide(c_.forecastPanel);
    window_.hide(c_.seasonArrow1);
    window_.hide(c_.seasonArrow2);
    // Only the arrow at cloudIndex stays visible; with an index past the arrows none does.
    for (std::size_t i = 0; i < c_.arrows.size(); ++i) {
        window_.setVisible(c_.arrows[i], i == cloudIndex);
    }
    window_.show(c_.zoneNorth);
    window_.show(c_.zoneSouth);
    window_.setCaption(c_.cloudStore, kClouds.at(cloudIndex).key);
    window_.show(c_.windCaption);
    window_.setTextColour(c_.windCaption, colours::kBlack);
    for (platform::ControlId wind : c_.winds) {
        window_.show(wind);
        window_.setTextColour(wind, colours::kBlue);
    }
    for (platform::ControlId id : {c_.mayLabel, c_.novemberLabel, c_.answer1, c_.answer2}) {
        window_.hide(id);
    }
}

// Only the other half is hidden; it comes back only when chooseCloud shows both halves again.
void SelectionWorkflow::chooseNorthZone() {
    window_.setCaption(c_.zoneStore, kNorthZoneKey);
    window_.hide(c_.zoneSouth);
    window_.show(c_.markerUp);
}

void SelectionWorkflow::chooseSouthZone() {
    window_.setCaption(c_.zoneStore, kSouthZoneKey);
    window_.hide(c_.zoneNorth);
    window_.show(c_.markerDown);
}

void SelectionWorkflow::chooseWind(std::size_t windIndex) {
    window_.show(c_.forecastPanel);
    window_.setTextColour(c_.windCaption, colours::kRed);
    // The season rule shows the arrow of today's season and never hides the other.
    window_.show(seasonForDate(services_.today()) == Season::MayToOctober ? c_.seasonArrow1
                                                                          : c_.seasonArrow2);
    // Only the chosen wind turns red and the rest go back to blue, so a second wind moves the red.
    for (std::size_t i = 0; i < c_.winds.size(); ++i) {
        window_.setTextColour(c_.winds[i], i == windIndex ? colours::kRed : colours::kBlue);
    }
    // Without a southern choice the north is taken.
    if (window_.caption(c_.zoneStore) != kSouthZoneKey) {
        window_.hide(c_.zoneSouth);
        window_.show(c_.markerUp);
    }
    for (platform::ControlId id : {c_.mayLabel, c_.novemberLabel, c_.answer1, c_.answer2}) {
        window_.show(id);
    }
    // The answers are already shown; when the lookup finds nothing they keep whatever captions
    // they had.
    if (const auto pair = lookupForecast(windIndex, window_.caption(c_.cloudStore),
                                         window_.caption(c_.zoneStore))) {
        window_.setCaption(c_.answer1, pair->mayToOctober);
        window_.setCaption(c_.answer2, pair->novemberToApril);
    }
}

void SelectionWorkflow::clearScreen() {
    // The window is cleared only once the sound has ended; whether it played is of
    // no consequence.
    services_.playSound(kClearScreenSound);
    window_.setTextColour(c_.windCaption, colours::kBlack);
    for (platform::ControlId id : {c_.seasonArrow1, c_.seasonArrow2, c_.windCaption}) {
        window_.hide(id);
    }
    for (platform::ControlId wind : c_.winds) {
        window_.hide(wind);
    }
    for (platform::ControlId id :
         {c_.mayLabel, c_.novemberLabel, c_.answer1, c_.answer2, c_.zoneNorth, c_.zoneSouth}) {
        window_.hide(id);
    }
    for (platform::ControlId arrow : c_.arrows) {
        window_.hide(arrow);
    }
    window_.hide(c_.markerUp);
    window_.hide(c_.markerDown);
    for (platform::ControlId wind : c_.winds) {
        window_.setTextColour(wind, colours::kBlue);
    }
    for (platform::ControlId photograph : c_.photographs) {
        window_.hide(photograph);
    }
    // This button shares limpiatodo's place and lies in front of it in the layout until
    // showPhotographs hides it again.
    window_.show(c_.showPhotographs);
    window_.hide(c_.forecastPanel);
}

void SelectionWorkflow::showPhotographs() {
    for (platform::ControlId photograph : c_.photographs) {
        window_.show(photograph);
    }
    window_.hide(c_.showPhotographs);
    // Restores the hint's padded caption, double blank included, as the layout first gives it.
    window_.setCaption(c_.clearHint, " Limpia pantalla ");
}

}  // namespace nefelio::main_window
