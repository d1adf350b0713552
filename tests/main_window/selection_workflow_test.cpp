// Choosing a cloud, a zone and a wind on the main window, clearing the screen and
// bringing the photographs back: driven by clicks at the controls' centres.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "main_window/main_window.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/window_driver.h"

namespace nefelio::main_window {
namespace {

namespace colours = platform::colours;
using Answers = std::pair<std::string, std::string>;  // respues1, respues2

// The eight wind labels; after a wind click the tests expect exactly the clicked one red and the
// other seven blue.
const char* const kWinds[] = {"norte", "noreste",  "este",  "sureste",
                              "sur",   "suroeste", "oeste", "noroeste"};
// The six cloud photographs, all of which must be visible again after "ponefoto" is clicked.
const char* const kPhotographs[] = {"cirrosespe", "altocumu",   "altoestra",
                                    "cumus",      "estratocus", "nimbo"};

// Each test gets a new window on new fake services, so the stored choices "meteo" and "zona" start
// from their designed captions ("testigo", "testigo2").
class SelectionTest : public ::testing::Test {
  protected:
    platform::testing::FakeServices services;
    // Members initialise in declaration order, so the services must come before the window, the
    // window before the model reference, and the model before the driver.
    MainWindow window{services};
    platform::Window& model = window.model();

    // The driver looks names up in the model and delivers pointer events to the window.
    platform::testing::WindowDriver ui{model, window};

    bool visible(std::string_view name) const { return ui.visible(name); }
    const std::string& caption(std::string_view name) const { return ui.caption(name); }
    platform::Colour colour(std::string_view name) const { return ui.colour(name); }
    std::set<std::string> visibleControls() const { return ui.visibleControls(); }
    // Clicks at the centre of each named control in turn, as a user would, whether
    // it is shown there or not.
    void click(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // Clicking at the centre instead of calling a handler means a hidden control is missed
            // and the click lands on whatever lies behind it, which several tests depend on.
            ui.clickAt(ui.centreOf(name));
        }
    }
    // Both answer captions are read as a pair so a single comparison checks the two rows.
    Answers answers() const { return {caption("respues1"), caption("respues2")}; }
};

TEST_F(SelectionTest, CumulusThenEastWithoutAZoneShowsTheGeneralRowForTheNorth) {
    // Month 12 falls in the fecha2 season (November to April, per the season test below), so
    // fecha2 is expected shown and fecha1 hidden.
    services.date = "12-13-2026";
    click({"cumus", "este"});
    EXPECT_EQ(answers(), (Answers{" Chubascos probables ", " Chubascos aislados "}));
    EXPECT_FALSE(visible("zonasur"));
    EXPECT_TRUE(visible("puntarriba"));
    EXPECT_TRUE(visible("zonanorte"));
    for (const char* wind : kWinds) {
        EXPECT_EQ(colour(wind), std::string_view(wind) == "este" ? colours::kRed : colours::kBlue)
            << wind;
    }
    EXPECT_EQ(colour("direviento"), colours::kRed);
    for (const char* shown :
         {"tapa", "fecha2", "mayo", "noviembre", "respues1", "respues2", "punta4", "direviento"}) {
        EXPECT_TRUE(visible(shown)) << shown;
    }
    EXPECT_FALSE(visible("fecha1"));
    EXPECT_EQ(caption("meteo"), "cumulus");
    // The answers use the northern row, yet "zona" keeps its designed caption because no zone was
    // clicked.
    EXPECT_EQ(caption("zona"), "testigo2");  // the north is taken without being stored
}

TEST_F(SelectionTest, ChoosingACloudStoresItsKeyAndMarksOnlyItsPhotograph) {
    struct Case {
        const char* photograph;
        const char* key;
        const char* arrow;
    };
    // Every case runs in the same fixture, so each click must also clear the arrow left by the
    // previous case.
    const Case cases[] = {
        {"cirrosespe", "cirros", "punta1"},       {"altocumu", "altocumus", "punta2"},
        {"altoestra", "altoestra", "punta3"},     {"cumus", "cumulus", "punta4"},
        {"estratocus", "estratocumus", "punta5"}, {"nimbo", "nimbos", "punta6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photograph);
        click({c.photograph});
        EXPECT_EQ(caption("meteo"), c.key);
        // Exactly one of punta1..punta6, the chosen cloud's, may be visible.
        for (int n = 1; n <= 6; ++n) {
            const std::string arrow = "punta" + std::to_string(n);
            EXPECT_EQ(visible(arrow), arrow == c.arrow) << arrow;
        }
        for (const char* shown : {"zonanorte", "zonasur", "direviento"}) {
            EXPECT_TRUE(visible(shown)) << shown;
        }
        for (const char* wind : kWinds) {
            EXPECT_TRUE(visible(wind));
            EXPECT_EQ(colour(wind), colours::kBlue);
        }
        // The direction label stays black until a wind is chosen, then turns red.
        EXPECT_EQ(colour("direviento"), colours::kBlack);
    }
}

TEST_F(SelectionTest, TheSouthernHalfSelectsTheSouthRowAndKeepsItsMarker) {
    click({"cirrosespe", "zonasur", "oeste"});
    EXPECT_EQ(answers(), (Answers{" Despeje a bueno ", " Despeje a bueno "}));
    EXPECT_TRUE(visible("zonasur"));
    EXPECT_TRUE(visible("puntabajo"));
    EXPECT_FALSE(visible("zonanorte"));
    EXPECT_FALSE(visible("puntarriba"));
    EXPECT_EQ(caption("zona"), "sur");
}

// The first pass uses no zone; the second clicks the northern half and must give identical
// answers.
TEST_F(SelectionTest, TheNorthernHalfGivesTheSameAnswerAsNoZone) {
    click({"cirrosespe", "oeste"});
    const auto noZone = answers();
    click({"cirrosespe", "zonanorte", "oeste"});
    EXPECT_EQ(answers(), noZone);
    EXPECT_EQ(answers(), (Answers{" Despeje a bueno ", " Nubes crecientes "}));
    EXPECT_EQ(caption("zona"), "norte");
    EXPECT_FALSE(visible("zonasur"));
    EXPECT_TRUE(visible("puntarriba"));
}

TEST_F(SelectionTest, TheZoneSurvivesClearingAndLaterCloudChoices) {
    // The zone is chosen before clearing and restoring, so after "cumus" both map halves are shown
    // while "zona" still reads "sur".
    click({"cirrosespe", "zonasur", "oeste", "limpiatodo", "ponefoto", "cumus"});
    EXPECT_TRUE(visible("zonanorte"));
    EXPECT_TRUE(visible("zonasur"));
    EXPECT_EQ(caption("zona"), "sur");
    click({"este"});
    EXPECT_EQ(answers(),
              (Answers{" Lluvias dispersas posibles ", " Chubascos prob./Despeje rápido "}));
    EXPECT_TRUE(visible("zonanorte"));  // a southern choice leaves the map as it is
    EXPECT_TRUE(visible("zonasur"));
}

TEST_F(SelectionTest, ASecondWindReplacesTheFirst) {
    click({"nimbo", "norte"});
    const auto first = answers();
    click({"suroeste"});
    // Comparing with the first pair shows the answers are recomputed for the new wind, not kept.
    EXPECT_NE(answers(), first);
    EXPECT_EQ(answers(), (Answers{" Chubascos intermitentes ", " Lluvia-nieve crec./Viento "}));
    EXPECT_EQ(colour("norte"), colours::kBlue);
    EXPECT_EQ(colour("suroeste"), colours::kRed);
}

TEST_F(SelectionTest, ANewCloudHidesTheForecast) {
    // A wind click shows the forecast; the following cloud click must undo all of it and show only
    // its own arrow, punta3.
    click({"cumus", "este", "altoestra"});
    for (const char* hidden :
         {"tapa", "mayo", "noviembre", "respues1", "respues2", "fecha1", "fecha2", "punta4"}) {
        EXPECT_FALSE(visible(hidden)) << hidden;
    }
    for (const char* wind : kWinds) {
        EXPECT_EQ(colour(wind), colours::kBlue) << wind;
    }
    EXPECT_EQ(colour("direviento"), colours::kBlack);
    EXPECT_TRUE(visible("punta3"));
    // The map half hidden by the wind click is shown again, its marker now behind it.
    EXPECT_TRUE(visible("zonasur"));
    // A point one twip inside the marker's top-left corner hits "zonasur", which shows the map
    // half now lies in front of the marker.
    EXPECT_EQ(model.hitTest({model.rect(ui.id("puntarriba")).left + 1,
                             model.rect(ui.id("puntarriba")).top + 1}),
              ui.id("zonasur"));
}

TEST_F(SelectionTest, TheSeasonArrowFollowsTodaysMonth) {
    struct Case {
        const char* date;
        const char* arrow;
    };
    // Dates are month-day-year; the edge cases place May to October under fecha1 and November to
    // April under fecha2, across a year end too.
    const Case cases[] = {{"04-30-2026", "fecha2"}, {"05-01-2026", "fecha1"},
                          {"10-31-2026", "fecha1"}, {"11-01-2026", "fecha2"},
                          {"12-25-2026", "fecha2"}, {"01-01-2027", "fecha2"},
                          {"07-15-2026", "fecha1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        services.date = c.date;
        // A cloud click first hides both season arrows, so each case starts clean even though the
        // cases share one window.
        click({"cumus", "sur"});
        const std::string other = std::string(c.arrow) == "fecha1" ? "fecha2" : "fecha1";
        EXPECT_TRUE(visible(c.arrow));
        EXPECT_FALSE(visible(other));
    }
    // The rule only ever shows: a wind click on the other side of midnight at the
    // turn of a season leaves both arrows up until the next cloud choice.
    services.date = "04-30-2026";
    click({"cumus", "sur"});
    services.date = "05-01-2026";
    click({"norte"});
    EXPECT_TRUE(visible("fecha1"));
    EXPECT_TRUE(visible("fecha2"));
}

TEST_F(SelectionTest, ClearingPlaysTheSoundFirstThenLeavesOnlyThePermanentControls) {
    click({"cirrosespe", "zonasur", "noroeste"});
    const auto shownAnswers = answers();
    bool clearedBeforeSoundEnded = true;
    // The callback runs while the sound is playing; it records whether "tapa" was already gone at
    // that moment.
    services.whilePlaying = [&] { clearedBeforeSoundEnded = !visible("tapa"); };
    click({"limpiatodo"});
    EXPECT_EQ(services.sounds, std::vector<std::string>{"llamadat.wav"});
    // False here means the screen was still intact during the sound, so clearing happens after
    // playback.
    EXPECT_FALSE(clearedBeforeSoundEnded);
    // The exact set of controls left visible after clearing; any other control still showing fails
    // the test.
    EXPECT_EQ(visibleControls(), (std::set<std::string>{"salir", "ponefoto", "limpiatodo", "Label2",
                                                        "Label1", "salida", "salida1", "titulo",
                                                        "sombratitulo", "imagenfondo"}));
    for (const char* wind : kWinds) {
        EXPECT_EQ(colour(wind), colours::kBlue) << wind;
    }
    EXPECT_EQ(colour("direviento"), colours::kBlack);
    // The memory of the window is untouched.
    EXPECT_EQ(caption("meteo"), "cirros");
    EXPECT_EQ(caption("zona"), "sur");
    EXPECT_EQ(answers(), shownAnswers);
}

TEST_F(SelectionTest, ClearedPhotographsTakeNoClicksUntilTheyAreBroughtBack) {
    click({"limpiatodo", "cumus"});  // `cumus` is hidden: the click reaches the background
    // The stored cloud keeps its designed value because the click never reached the photograph.
    EXPECT_EQ(caption("meteo"), "testigo");
    EXPECT_FALSE(visible("zonanorte"));

    // The assertions show that bringing the photographs back also changes this caption.
    EXPECT_EQ(caption("limpia"), " Limpia  pantalla ");
    click({"ponefoto"});
    for (const char* photograph : kPhotographs) {
        EXPECT_TRUE(visible(photograph)) << photograph;
    }
    EXPECT_FALSE(visible("ponefoto"));
    EXPECT_EQ(caption("limpia"), " Limpia pantalla ");
    for (const char* hidden : {"zonanorte", "zonasur", "direviento", "punta4", "norte"}) {
        EXPECT_FALSE(visible(hidden)) << hidden;
    }
    click({"cumus"});
    EXPECT_EQ(caption("meteo"), "cumulus");
}

TEST_F(SelectionTest, WindLabelsTakeNoClicksBeforeACloudIsChosen) {
    click({"este"});  // hidden: the click reaches whatever lies behind
    EXPECT_FALSE(visible("tapa"));
    // The answer labels keep their designed captions because no wind handler ran.
    EXPECT_EQ(answers(), (Answers{"respuesta1", "respuesta2"}));
}

}  // namespace
}  // namespace nefelio::main_window
