#include "main_window/selection_workflow.h"

#include "forecast/cloud_catalogue.h"
#include "forecast/forecast_table.h"
#include "forecast/season_rule.h"

namespace nefelio::main_window {

namespace colours = platform::colours;
using forecast::kClouds;
using forecast::kNorthZoneKey;
using forecast::kSouthZoneKey;
using forecast::kWindLabels;
using forecast::lookupForecast;
using forecast::Season;
using forecast::seasonForDate;

SelectionWorkflow::SelectionWorkflow(platform::Window& window, platform::Services& services)
    : window_(window),
      services_(services),
      meteo_(window.id("meteo")),
      zona_(window.id("zona")),
      zoneNorth_(window.id("zonanorte")),
      zoneSouth_(window.id("zonasur")),
      markerUp_(window.id("puntarriba")),
      markerDown_(window.id("puntabajo")),
      windCaption_(window.id("direviento")),
      panel_(window.id("tapa")),
      mayLabel_(window.id("mayo")),
      novemberLabel_(window.id("noviembre")),
      seasonArrow1_(window.id("fecha1")),
      seasonArrow2_(window.id("fecha2")),
      answer1_(window.id("respues1")),
      answer2_(window.id("respues2")),
      showPhotos_(window.id("ponefoto")),
      clearHint_(window.id("limpia")) {
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        photographs_[i] = window.id(kClouds[i].photograph);
        arrows_[i] = window.id(kClouds[i].arrow);
    }
    for (std::size_t i = 0; i < kWindLabels.size(); ++i) {
        winds_[i] = window.id(kWindLabels[i]);
    }
}

void SelectionWorkflow::chooseCloud(std::size_t cloudIndex) {
    window_.hide(panel_);
    window_.hide(seasonArrow1_);
    window_.hide(seasonArrow2_);
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        window_.setVisible(arrows_[i], i == cloudIndex);
    }
    window_.show(zoneNorth_);
    window_.show(zoneSouth_);
    window_.setCaption(meteo_, kClouds.at(cloudIndex).key);
    window_.show(windCaption_);
    window_.setTextColour(windCaption_, colours::kBlack);
    for (Id wind : winds_) {
        window_.show(wind);
        window_.setTextColour(wind, colours::kBlue);
    }
    for (Id id : {mayLabel_, novemberLabel_, answer1_, answer2_}) {
        window_.hide(id);
    }
}

void SelectionWorkflow::chooseNorthZone() {
    window_.setCaption(zona_, kNorthZoneKey);
    window_.hide(zoneSouth_);
    window_.show(markerUp_);
}

void SelectionWorkflow::chooseSouthZone() {
    window_.setCaption(zona_, kSouthZoneKey);
    window_.hide(zoneNorth_);
    window_.show(markerDown_);
}

void SelectionWorkflow::chooseWind(std::size_t windIndex) {
    window_.show(panel_);
    window_.setTextColour(windCaption_, colours::kRed);
    // The season rule shows the arrow of today's season and never hides the other.
    window_.show(seasonForDate(services_.today()) == Season::MayToOctober ? seasonArrow1_
                                                                          : seasonArrow2_);
    for (std::size_t i = 0; i < winds_.size(); ++i) {
        window_.setTextColour(winds_[i], i == windIndex ? colours::kRed : colours::kBlue);
    }
    // Without a southern choice the north is taken.
    if (window_.caption(zona_) != kSouthZoneKey) {
        window_.hide(zoneSouth_);
        window_.show(markerUp_);
    }
    for (Id id : {mayLabel_, novemberLabel_, answer1_, answer2_}) {
        window_.show(id);
    }
    if (const auto pair =
            lookupForecast(windIndex, window_.caption(meteo_), window_.caption(zona_))) {
        window_.setCaption(answer1_, pair->mayToOctober);
        window_.setCaption(answer2_, pair->novemberToApril);
    }
}

void SelectionWorkflow::clearScreen() {
    // The window is cleared only once the sound has ended; whether it played is of
    // no consequence.
    services_.playSound(kClearScreenSound);
    window_.setTextColour(windCaption_, colours::kBlack);
    for (Id id : {seasonArrow1_, seasonArrow2_, windCaption_}) {
        window_.hide(id);
    }
    for (Id wind : winds_) {
        window_.hide(wind);
    }
    for (Id id : {mayLabel_, novemberLabel_, answer1_, answer2_, zoneNorth_, zoneSouth_}) {
        window_.hide(id);
    }
    for (Id arrow : arrows_) {
        window_.hide(arrow);
    }
    window_.hide(markerUp_);
    window_.hide(markerDown_);
    for (Id wind : winds_) {
        window_.setTextColour(wind, colours::kBlue);
    }
    for (Id photograph : photographs_) {
        window_.hide(photograph);
    }
    window_.show(showPhotos_);
    window_.hide(panel_);
}

void SelectionWorkflow::showPhotographs() {
    for (Id photograph : photographs_) {
        window_.show(photograph);
    }
    window_.hide(showPhotos_);
    window_.setCaption(clearHint_, " Limpia pantalla ");
}

}  // namespace nefelio::main_window
