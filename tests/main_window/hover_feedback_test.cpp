// What the main window shows under the pointer: sequences of pointer moves (and a
// few clicks) at points where the named control is the front-most one, as a user
// would make them, and what is visible afterwards.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "forecast/cloud_catalogue.h"
#include "main_window/main_window.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/window_driver.h"

namespace nefelio::main_window {
namespace {

namespace colours = platform::colours;
using platform::Point;

// Every control that hover feedback shows, hides or changes.
const char* const kHoverControls[] = {"info",     "forma",  "sombraforma", "explica",
                                      "contorno", "limpia", "sale",        "cierra",
                                      "salida",   "selec1", "selec2",      "by"};

// A main window on the null platform, driven by control name.
struct Session {
    platform::testing::FakeServices services;
    MainWindow window{services};
    platform::Window& model = window.model();
    platform::testing::WindowDriver ui{model, window};

    // A point where the named control takes pointer events; "menu" is the black
    // strip above the backdrop, "tapa" a bare part of the green forecast panel.
    Point pointOn(std::string_view name) const {
        if (name == "menu") {
            return {4000, 10};
        }
        if (name == "tapa") {
            return {7000, 900};
        }
        return ui.pointOn(name);
    }

    // Runs steps separated by blanks: "move X" and "click X" where X takes events,
    // "moveat X" at the centre of X's rectangle whatever lies there.
    void run(std::string_view steps) {
        std::istringstream in{std::string(steps)};
        std::string verb;
        std::string what;
        while (in >> verb >> what) {
            if (verb == "move") {
                window.pointerMoved(pointOn(what));
            } else if (verb == "click") {
                window.clicked(pointOn(what));
            } else if (verb == "moveat") {
                window.pointerMoved(ui.centreOf(what));
            } else {
                ADD_FAILURE() << "unknown step " << verb;
            }
        }
    }

    // The visible hover controls in a fixed order, and "rojo" while the help link is red.
    std::string hints() const {
        std::string shown;
        for (const char* name : kHoverControls) {
            if (ui.visible(name)) {
                shown += shown.empty() ? "" : " ";
                shown += name;
            }
        }
        if (ui.colour("titulo") == colours::kRed) {
            shown += shown.empty() ? "rojo" : " rojo";
        }
        return shown;
    }

    // Everything the forecast workflow owns: stores, arrows, map, winds, panel, texts.
    std::string forecastState() const {
        std::string state = ui.caption("meteo") + "|" + ui.caption("zona") + "|" +
                            ui.caption("respues1") + "|" + ui.caption("respues2") + "|";
        for (const char* name :
             {"punta1",    "punta2",   "punta3",     "punta4",    "punta5",     "punta6",
              "zonanorte", "zonasur",  "puntarriba", "puntabajo", "direviento", "norte",
              "noreste",   "este",     "sureste",    "sur",       "suroeste",   "oeste",
              "noroeste",  "tapa",     "mayo",       "noviembre", "fecha1",     "fecha2",
              "respues1",  "respues2", "meteo",      "zona"}) {
            state += ui.visible(name) ? "1" : "0";
            state += std::to_string(ui.colour(name).rgb()) + ",";
        }
        return state;
    }
};

TEST(HoverFeedback, SequencesOfMovesShowAndRemoveTheHints) {
    struct Case {
        const char* steps;
        const char* hints;  // visible hover controls afterwards; "rojo": the help link is red
    };
    const Case cases[] = {
        {"", "salida"},
        // The cloud under the pointer shows its name and explanation on the grey panel.
        {"move cumus", "forma sombraforma explica contorno salida"},
        // The help link hides the name but leaves the explanation.
        {"move cumus move titulo", "info explica contorno salida rojo"},
        {"move cumus move titulo move imagenfondo", "salida"},
        {"move titulo move altocumu", "info forma sombraforma explica contorno salida rojo"},
        // The first photograph lies right below the help link: it clears the link's hint.
        {"move titulo move cirrosespe", "forma sombraforma explica contorno salida"},
        // Controls without a handler take the move and change nothing.
        {"move cumus move explica", "forma sombraforma explica contorno salida"},
        {"move cumus move contorno", "forma sombraforma explica contorno salida"},
        {"move cumus move forma", "forma sombraforma explica contorno salida"},
        {"move titulo move info", "info salida rojo"},
        {"move titulo move sombratitulo", "info salida rojo"},
        // The black strips belong to the window, which resets less than the background.
        {"move cumus move menu", "contorno salida"},
        {"move cumus move menu move imagenfondo", "salida"},
        {"move titulo move menu", "info salida"},
        // The exit door opens under the pointer; the cloud beside it closes it again.
        {"move salida", "cierra"},
        {"move salida move salida1", "cierra"},
        {"move salida move nimbo", "forma sombraforma explica contorno cierra salida"},
        {"move salida move menu", "cierra salida"},
        {"move salida move imagenfondo", "salida"},
        {"move salir", "sale salida"},
        {"move salir move Label1", "salida"},
        {"move salir move limpiatodo", "limpia salida"},
        {"move limpiatodo move imagenfondo", "salida"},
        {"move salir move Label2 move imagenfondo", "salida"},
        {"move Label2", "salida by"},
        {"move Label2 move Label1", "salida by"},
        // The map halves show their regions one at a time.
        {"click cumus move zonanorte", "salida selec1"},
        {"click cumus move zonanorte move zonasur", "salida selec2"},
        {"click cumus move zonasur move zonanorte", "salida selec1"},
        {"click cumus move zonanorte move imagenfondo", "salida"},
        // A season arrow hides the help hint but leaves the link red.
        {"click cumus click este move titulo move fecha2", "salida rojo"},
        // The bare part of the green panel is the background beneath it.
        {"click cumus click este move titulo move cumus move tapa", "salida"},
        // Photographs hidden by the clear-screen command no longer react.
        {"move titulo click limpiatodo moveat cumus", "salida"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Session s;
        s.run(c.steps);
        EXPECT_EQ(s.hints(), c.hints);
    }
}

TEST(HoverFeedback, TheCloudUnderThePointerNamesAndExplainsItself) {
    for (const forecast::CloudKind& cloud : forecast::kClouds) {
        SCOPED_TRACE(cloud.photograph);
        Session s;
        s.run("move altocumu");  // another cloud first: its texts are replaced
        s.run(std::string("move ") + std::string(cloud.photograph));
        EXPECT_EQ(s.ui.caption("forma"), cloud.displayName);
        EXPECT_EQ(s.ui.caption("sombraforma"), cloud.displayName);
        EXPECT_EQ(s.ui.caption("explica"), cloud.explanation);
        // Wrapped within the label's width, cut at its height, the text's first words first.
        const auto& lines = s.model.captionLines(s.ui.id("explica"));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.front().substr(0, 9), std::string(cloud.explanation.substr(0, 9)));
        const platform::Rect r = s.model.rect(s.ui.id("explica"));
        for (const std::string& line : lines) {
            EXPECT_LE(
                s.model.metrics().textWidth(line, s.model.controlDesign(s.ui.id("explica")).font),
                r.width);
        }
    }
}

TEST(HoverFeedback, TheClearScreenHintFollowsTheCommands) {
    struct Case {
        const char* steps;
        const char* caption;
    };
    const Case cases[] = {
        {"move limpiatodo", " Limpia  pantalla "},
        {"click limpiatodo move ponefoto", " Pone las fotos "},
        {"click limpiatodo move ponefoto click ponefoto move limpiatodo", " Limpia pantalla "},
        {"click limpiatodo click ponefoto move limpiatodo", " Limpia pantalla "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Session s;
        s.run(c.steps);
        EXPECT_TRUE(s.ui.visible("limpia"));
        EXPECT_EQ(s.ui.caption("limpia"), c.caption);
    }
}

TEST(HoverFeedback, TheOpenDoorTakesTheClickThatEndsTheProgram) {
    Session s;
    s.run("move salida");
    EXPECT_EQ(s.services.quitCount, 0);
    s.window.clicked(s.pointOn("salida1"));
    EXPECT_EQ(s.services.quitCount, 1);

    // Without the move the ajar door covers the open one, and its click does nothing.
    Session closed;
    closed.window.clicked(closed.pointOn("salida"));
    EXPECT_EQ(closed.services.quitCount, 0);
}

TEST(HoverFeedback, MovesNeverTouchTheForecastState) {
    const char* const setUps[] = {
        "",
        "click cumus",
        "click cumus click este",
        "click nimbo click zonasur click oeste",
        "click cumus click este click limpiatodo",
    };
    for (const char* setUp : setUps) {
        SCOPED_TRACE(setUp);
        Session s;
        s.run(setUp);
        const std::string before = s.forecastState();
        // Sweep the whole window, down and then up, every few pixels.
        const platform::Size inside = s.model.design().inside;
        for (int y = 0; y < inside.height; y += 7 * 15) {
            for (int x = 0; x < inside.width; x += 7 * 15) {
                s.window.pointerMoved({x, y});
            }
        }
        for (int y = inside.height - 1; y >= 0; y -= 5 * 15) {
            for (int x = inside.width - 1; x >= 0; x -= 5 * 15) {
                s.window.pointerMoved({x, y});
            }
        }
        EXPECT_EQ(s.forecastState(), before);
    }
}

TEST(HoverFeedback, OnlyWhatAMoveChangesIsRepainted) {
    Session s;
    s.model.takeDamage();
    s.run("move salir");
    EXPECT_EQ(s.model.takeDamage(), std::vector{s.model.rect(s.ui.id("sale"))});
    // The same move again changes nothing, and damages nothing.
    s.run("move salir");
    EXPECT_TRUE(s.model.takeDamage().empty());
    s.run("move imagenfondo");
    EXPECT_EQ(s.model.takeDamage(), std::vector{s.model.rect(s.ui.id("sale"))});
    s.run("move imagenfondo move menu");
    EXPECT_TRUE(s.model.takeDamage().empty());
}

}  // namespace
}  // namespace nefelio::main_window
