// The main window as assistive technology learns it on the null platform: the words
// of its table and the cloud catalogue, today's season, and presses that take the
// path of clicks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forecast/cloud_catalogue.h"
#include "main_window/main_window.h"
#include "platform/accessibility.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/window_driver.h"

namespace nefelio::main_window {
namespace {

using platform::AccessibleControl;
using platform::AccessibleRole;

constexpr auto kButton = AccessibleRole::PushButton;
constexpr auto kText = AccessibleRole::StaticText;
constexpr auto kGraphic = AccessibleRole::Graphic;

// Each TEST_F builds a fresh fixture, so presses in one test never carry into another. Members
// initialise in declaration order: model and accessibility bind to window, and ui needs model and
// window, so moving these lines would bind references to objects not yet built.
class MainWindowAccessibilityTest : public ::testing::Test {
  protected:
    platform::testing::FakeServices services;
    MainWindow window{services};
    platform::Window& model = window.model();
    // The pointer from accessibility() is dereferenced once here, so every test relies on the main
    // window providing one from construction.
    const platform::WindowAccessibility& accessibility = *window.accessibility();
    platform::testing::WindowDriver ui{model, window};

    // Looks a control up by its designer name; the helpers below all go through it, so a misspelt
    // name fails in the model lookup rather than in the assertion.
    platform::ControlId id(std::string_view name) const { return model.id(name); }
    AccessibleControl describe(std::string_view name) const {
        return accessibility.describe(id(name));
    }
    void press(std::string_view name) { ui.press(name); }
    // Exposed means present in the accessible tree, which is separate from visibility: the
    // decorations checked below are visible yet not exposed.
    bool exposed(std::string_view name) const { return accessibility.isExposed(id(name)); }
};

TEST_F(MainWindowAccessibilityTest, TheWindowAndWhatItShowsAtStartAreNamed) {
    EXPECT_EQ(accessibility.name(), "Nefelio");
    struct Case {
        const char* control;
        AccessibleControl spoken;
    };
    // Each expected AccessibleControl is role, name and description in that order; an empty
    // description means nothing beyond the name is spoken.
    const Case cases[] = {
        {"salir", {kButton, "Cierra la aplicación", ""}},
        {"salida1", {kButton, "Puerta de salida", "Cierra la aplicación"}},
        {"limpiatodo", {kButton, "Limpia pantalla", ""}},
        {"titulo", {kButton, "Información", "Click para obtener ayuda"}},
        {"Label1", {kText, "Pronosticador de tiempo", ""}},
        {"Label2", {kText, "Versión 1.0.", "Equipo Nefelio, diciembre de 2026, Zaragoza"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_TRUE(exposed(c.control));
        EXPECT_EQ(describe(c.control), c.spoken);
    }
    // The title's shadow, the ajar door that only opens under the pointer and the
    // backdrop behind everything are out of the tree, so that nothing is read twice
    // and the pointer finds the control it is over.
    for (const char* decoration : {"sombratitulo", "salida", "imagenfondo"}) {
        // Asserting visibility first gives the exclusion its meaning: these controls are on screen
        // and still kept out of the tree.
        EXPECT_TRUE(model.isVisible(id(decoration)));
        EXPECT_FALSE(exposed(decoration)) << decoration;
    }
    // The photographs by their clouds, explained as the pointer would explain them.
    for (const forecast::CloudKind& cloud : forecast::kClouds) {
        // The expectation is built from the catalogue itself, with the explanation passed through
        // spokenText, so changing a cloud's words changes the expected description with it.
        EXPECT_EQ(describe(cloud.photograph),
                  (AccessibleControl{kButton, std::string(cloud.displayName),
                                     platform::spokenText(cloud.explanation)}));
    }
    EXPECT_EQ(describe("cumus").name, "Cúmulos");
    // Twelve is the fifteen controls visible before any press less the three decorations excluded
    // above.
    EXPECT_EQ(accessibility.exposed().size(), 12u);
}

// Help is opened first through its title so that its window exists and both windows can be walked
// by the same loop.
TEST_F(MainWindowAccessibilityTest, EveryControlThatCanShowInEitherWindowHasAName) {
    press("titulo");
    ASSERT_NE(window.help(), nullptr);
    struct Named {
        const platform::WindowAccessibility& words;
        platform::Window& model;
    };
    for (const Named& w : {Named{accessibility, model},
                           Named{*window.help()->accessibility(), window.help()->model()}}) {
        SCOPED_TRACE(w.words.name());
        // Every control is shown in turn so hidden ones are checked too, then its earlier
        // visibility is restored, so each later control is checked in the window's own state
        // rather than one changed by earlier shows.
        for (std::size_t i = 0; i < w.model.controlCount(); ++i) {
            const bool wasVisible = w.model.isVisible({i});
            w.model.show({i});
            // Controls left out of the tree are skipped; the failure message uses the designer
            // name because the accessible name is the thing that is empty.
            if (w.words.isExposed({i})) {
                EXPECT_NE(w.words.describe({i}).name, "") << w.model.controlDesign({i}).name;
            }
            w.model.setVisible({i}, wasVisible);
        }
    }
}

TEST_F(MainWindowAccessibilityTest, NoTwoControlsInTheTreeShareANameAtAnyStep) {
    const auto expectDistinctNames = [this](const char* step) {
        SCOPED_TRACE(step);
        std::set<std::string> names;
        for (platform::ControlId c : accessibility.exposed()) {
            // set::insert gives false in second when the name was already there, which is how a
            // duplicate is caught at that step.
            EXPECT_TRUE(names.insert(accessibility.describe(c).name).second)
                << accessibility.describe(c).name;
        }
    };
    // Every hint and name the pointer can show, too.
    for (std::size_t i = 0; i < model.controlCount(); ++i) {
        // Hovering over every control's middle first brings up each hint and name the pointer can
        // show, so they are part of the start check.
        window.pointerMoved(platform::middleOf(model, {i}));
    }
    expectDistinctNames("start");
    press("cumus");
    expectDistinctNames("a cloud");
    press("zonanorte");
    press("este");
    expectDistinctNames("a forecast");
    press("limpiatodo");
    expectDistinctNames("cleared");
}

TEST_F(MainWindowAccessibilityTest, PressesChooseTheForecastAsClicksDo) {
    // With no cloud chosen the press must change nothing; tapa staying hidden shows that no
    // forecast step ran.
    press("este");  // no cloud yet: the wind labels are hidden and take no presses
    EXPECT_FALSE(exposed("este"));
    EXPECT_FALSE(model.isVisible(id("tapa")));

    press("cumus");
    // rfind(prefix, 0) returns 0 only when the description starts with that prefix, so this checks
    // that the chosen photograph is announced as chosen before its explanation.
    EXPECT_EQ(describe("cumus").description.rfind("Elegida. Son nubes que presentan", 0), 0u);
    EXPECT_EQ(describe("zonanorte"),
              (AccessibleControl{kButton, "Mitad norte del mapa",
                                 "Norte de España, Reino Unido, Bélgica, Paises Bajos, Noruega, "
                                 "Dinamarca , Noroeste de Alemania y Francia"}));
    EXPECT_EQ(describe("zonasur"),
              (AccessibleControl{kButton, "Mitad sur del mapa",
                                 "Sur de España, Portugal, Piamonte, Córcega y Cerdeña, "
                                 "Provenza y Languedoc"}));
    // Gathers the names of every exposed button, to show that all eight wind labels become
    // pressable once a cloud is chosen.
    std::set<std::string> buttons;
    for (platform::ControlId c : accessibility.exposed()) {
        if (accessibility.describe(c).role == kButton) {
            buttons.insert(accessibility.describe(c).name);
        }
    }
    for (const char* wind :
         {"Norte", "Noreste", "Este", "Sureste", "Sur", "Suroeste", "Oeste", "Noroeste"}) {
        EXPECT_TRUE(buttons.contains(wind)) << wind;
    }
    EXPECT_EQ(describe("este").role, kButton);

    press("zonanorte");
    EXPECT_FALSE(exposed("zonasur"));
    EXPECT_EQ(describe("zonanorte").description.rfind("Elegida. Norte de España", 0), 0u);

    press("este");
    // The caption keeps its padding spaces while the accessible name is the trimmed text.
    EXPECT_EQ(model.caption(id("respues1")), " Chubascos probables ");
    EXPECT_EQ(describe("respues1").name, "Chubascos probables");
    EXPECT_EQ(describe("respues2").name, "Chubascos aislados");
    // The forecast is read out as it appears.
    EXPECT_EQ(describe("respues2").role, AccessibleRole::Notification);
}

TEST_F(MainWindowAccessibilityTest, TheArrowsThatAppearLaterAreNamedForWhatTheyMark) {
    press("cumus");
    EXPECT_EQ(describe("punta4"), (AccessibleControl{kGraphic, "Flecha de la foto elegida", ""}));
    press("zonasur");
    EXPECT_TRUE(exposed("puntabajo"));
    EXPECT_EQ(describe("puntabajo"), (AccessibleControl{kGraphic, "Flecha de la mitad sur", ""}));
    press("cirrosespe");
    press("zonanorte");
    EXPECT_TRUE(exposed("puntarriba"));
    EXPECT_EQ(describe("puntarriba"),
              (AccessibleControl{kGraphic, "Flecha de la mitad norte", ""}));
}

// services.date is set before the presses that form the forecast; each case then clears and brings
// the photographs back, so the next case starts from the photographs again.
TEST_F(MainWindowAccessibilityTest, TodaysSeasonIsMarkedOnItsLabelAndItsForecast) {
    struct Case {
        const char* date;
        const char* today;
        const char* other;
        const char* todaysForecast;
    };
    for (const Case& c : {Case{"07-15-2026", "mayo", "noviembre", "respues1"},
                          Case{"12-13-2026", "noviembre", "mayo", "respues2"}}) {
        SCOPED_TRACE(c.date);
        services.date = c.date;
        press("cumus");
        press("este");
        // Only the current season's label carries the marker; the other season's label has an
        // empty description.
        EXPECT_EQ(describe(c.today).description, "Época actual");
        EXPECT_EQ(describe(c.other).description, "");
        EXPECT_EQ(describe(c.todaysForecast).description.rfind("Época actual. ", 0), 0u);
        press("limpiatodo");
        press("ponefoto");
    }
    // Once the marker is gone, the forecast's description is its plain season span.
    EXPECT_EQ(describe("respues1").description, "Mayo a Octubre");
}

TEST_F(MainWindowAccessibilityTest, PressesOnThePicturesDoWhatTheirClicksDo) {
    press("limpiatodo");
    // Clearing records exactly one sound in the fake services.
    EXPECT_EQ(services.sounds.size(), 1u);
    EXPECT_FALSE(exposed("cumus"));
    EXPECT_EQ(describe("ponefoto"), (AccessibleControl{kButton, "Pone las fotos", ""}));
    press("ponefoto");
    EXPECT_TRUE(exposed("cumus"));

    // A press on the title opens the help window, as a click does.
    press("titulo");
    ASSERT_NE(window.help(), nullptr);
    EXPECT_TRUE(window.help()->isVisible());

    // The open door lies wholly under the ajar one, yet a press reaches it.
    press("salida1");
    EXPECT_EQ(services.quitCount, 1);
    // The second way out is ignored once the program has ended, so quitCount stays at one.
    press("salir");  // the program has ended: nothing more runs
    EXPECT_EQ(services.quitCount, 1);
}

}  // namespace
}  // namespace nefelio::main_window
