// The help window on the null platform: its table, how the main window opens it,
// its hints and its ways to hide, and the state it keeps.
#include "help_window/help_window.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "help_window/help_window_layout.h"
#include "main_window/main_window.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/window_driver.h"

namespace nefelio::help_window {
namespace {

namespace colours = platform::colours;
using platform::Point;
using platform::testing::FakeNativeWindow;

// A point where the named control of `window` takes pointer events; "ayuda" is the
// bare window, "Shape1" a bare part of the first panel.
Point pointOn(const platform::testing::WindowDriver& window, std::string_view name) {
    if (name == "ayuda") {
        return {100, 6400};
    }
    if (name == "Shape1") {
        return {3500, 2450};
    }
    return window.pointOn(name);
}

// The main window with its help window, driven by control name.
struct Session {
    platform::testing::FakeServices services;
    main_window::MainWindow main{services};
    platform::testing::WindowDriver mainUi{main.model(), main};

    Session() { main.start(); }

    void openHelp() { mainUi.click("titulo"); }
    HelpWindow& help() {
        EXPECT_NE(main.help(), nullptr);
        return *main.help();
    }
    FakeNativeWindow* native() { return services.windowNamed("ayuda"); }
    platform::testing::WindowDriver ui() { return {help().model(), help()}; }
    int helpWindowsAlive() const {
        int n = 0;
        for (const FakeNativeWindow* w : services.windows) {
            n += w->model.design().name == "ayuda" ? 1 : 0;
        }
        return n;
    }

    // Runs "move X", "click X" and "key N" steps on the help window.
    void run(std::string_view steps) {
        std::istringstream in{std::string(steps)};
        std::string verb;
        std::string what;
        while (in >> verb >> what) {
            FakeNativeWindow* w = native();
            ASSERT_NE(w, nullptr);
            if (verb == "move") {
                w->events.pointerMoved(pointOn(ui(), what));
            } else if (verb == "click") {
                w->events.clicked(pointOn(ui(), what));
            } else if (verb == "key") {
                w->events.keyPressed(std::stoi(what));
            } else {
                ADD_FAILURE() << "unknown step " << verb;
            }
        }
    }

    // What the help window shows: its visible hints and door pictures, "rojo" while
    // `norte` is red, and "oculta" while the window is hidden.
    std::string state() {
        const platform::Window& m = help().model();
        std::string shown;
        for (const char* name : {"flecha", "mapa", "viento", "epoca", "cierra", "salida1"}) {
            if (m.isVisible(m.id(name))) {
                shown += shown.empty() ? "" : " ";
                shown += name;
            }
        }
        if (m.textColour(m.id("norte")) == colours::kRed) {
            shown += " rojo";
        }
        if (!native()->visible) {
            shown += " oculta";
        }
        return shown;
    }
};

TEST(HelpWindowLayout, IsADecoratedPaleYellowWindowWithItsControlsInTheirInitialState) {
    const platform::WindowDesign& design = helpWindowDesign();
    EXPECT_EQ(design.name, "ayuda");
    EXPECT_EQ(design.caption, "Un poco de Ayuda");
    EXPECT_TRUE(design.titleBar);
    EXPECT_EQ(design.inside, (platform::Size{3825, 6540}));
    EXPECT_EQ(design.background, colours::kPaleYellow);
    EXPECT_EQ(design.icon, assets::PictureId::IconHelp);
    EXPECT_EQ(design.controls.size(), 25u);

    platform::testing::FixedTextMetrics metrics;
    const platform::Window model(design, metrics);
    const std::set<std::string> hidden{"cierra", "viento", "epoca", "mapa", "flecha"};
    for (std::size_t i = 0; i < model.controlCount(); ++i) {
        const std::string name(model.controlDesign({i}).name);
        EXPECT_EQ(model.isVisible({i}), !hidden.contains(name)) << name;
    }
    // The instructions: 349 characters with a run of 14 blanks after "horas.".
    const std::string& text = model.caption(model.id("descrpción"));
    EXPECT_EQ(metrics.textWidth(text, platform::kDefaultFont) /
                  platform::testing::FixedTextMetrics::charWidth(platform::kDefaultFont),
              349);
    EXPECT_NE(text.find("horas." + std::string(14, ' ') + "Si el"), std::string::npos);
    EXPECT_EQ(model.caption(model.id("Label5")), "Epocas pro- nosticadas");
    // Each hint lies in front of its panel's caption and covers it.
    for (auto [hint, caption] : {std::pair{"flecha", "Label1"}, std::pair{"mapa", "Label2"},
                                 std::pair{"viento", "Label6"}, std::pair{"epoca", "Label5"}}) {
        const platform::Rect h = model.rect(model.id(hint));
        const platform::Rect c = model.rect(model.id(caption));
        EXPECT_LT(model.id(hint).index, model.id(caption).index) << hint;
        EXPECT_TRUE(h.left <= c.left && h.top <= c.top && h.right() >= c.right() &&
                    h.bottom() >= c.bottom())
            << hint;
    }
}

TEST(HelpWindow, TheHelpLinkCreatesItOnceAndShowsItAgainAsItWasLeft) {
    Session s;
    EXPECT_EQ(s.main.help(), nullptr);
    EXPECT_EQ(s.helpWindowsAlive(), 0);
    s.openHelp();
    ASSERT_NE(s.native(), nullptr);
    EXPECT_TRUE(s.native()->visible);
    EXPECT_EQ(s.native()->position, (platform::Position{225, 600}));
    FakeNativeWindow* first = s.native();

    // The main window still answers while the help window is shown.
    s.mainUi.click("cumus");
    EXPECT_EQ(s.main.model().caption(s.main.model().id("meteo")), "cumulus");

    // Open the door, hide the window with a click on the open door, and open it again.
    s.run("move salida1 click salida2");
    EXPECT_EQ(s.state(), "cierra oculta");
    s.openHelp();
    s.openHelp();  // a visible window only comes to the front
    EXPECT_EQ(s.native(), first);
    EXPECT_EQ(s.helpWindowsAlive(), 1);
    EXPECT_EQ(s.state(), "cierra");
    s.run("move ayuda");
    EXPECT_EQ(s.state(), "salida1");
}

TEST(HelpWindow, ItsTitleBarsCloseButtonDiscardsItAndItsState) {
    Session s;
    s.openHelp();
    s.run("move norte");
    const int created = s.services.windowsCreated;
    s.native()->events.closedByUser();
    s.openHelp();
    // A new window: the old one's memory may well hold it, so count rather than compare.
    EXPECT_EQ(s.services.windowsCreated, created + 1);
    EXPECT_EQ(s.helpWindowsAlive(), 1);
    EXPECT_EQ(s.native()->position, (platform::Position{225, 600}));
    EXPECT_EQ(s.state(), "salida1");
    EXPECT_EQ(s.ui().visibleControls().size(), 20u);
}

TEST(HelpWindow, EventsShowHintsAndHideTheWindowAsItsTableSays) {
    struct Case {
        const char* steps;
        const char* state;
    };
    const Case cases[] = {
        {"", "salida1"},
        {"move Image1", "flecha salida1"},
        {"move Image2", "mapa salida1"},
        {"move norte", "viento salida1 rojo"},
        {"move Label4", "epoca salida1"},
        {"move noviembre", "epoca salida1"},
        // Only a move over the bare window or panel clears the hints, all at once.
        {"move Image1 move Image2 move norte", "flecha mapa viento salida1 rojo"},
        {"move norte move Label1", "viento salida1 rojo"},
        {"move norte move viento", "viento salida1 rojo"},
        {"move Image1 move norte move Shape1", "salida1"},
        {"move Image2 move ayuda", "salida1"},
        {"move titulo move descrpción move Label1 move Image3", "salida1"},
        // The door opens under the pointer and its hint shows.
        {"move salida1", "cierra"},
        {"move salida1 move salida2", "cierra"},
        {"move salida1 move ayuda", "salida1"},
        // Clicks that hide the window, keeping its state.
        {"click ayuda", "salida1 oculta"},
        {"click Shape1", "salida1 oculta"},
        {"move norte click titulo", "viento salida1 rojo oculta"},
        {"click descrpción", "salida1 oculta"},
        {"click Label1", "salida1 oculta"},
        {"click Label2", "salida1 oculta"},
        {"click Label3", "salida1 oculta"},
        {"click Label5", "salida1 oculta"},
        {"click Label6", "salida1 oculta"},
        {"move Image1 click Image1", "flecha salida1 oculta"},
        {"click Image2", "salida1 oculta"},
        {"click Image3", "salida1 oculta"},
        {"move salida1 click salida2", "cierra oculta"},
        {"key 27", "salida1 oculta"},
        // Clicks and keys that do nothing.
        {"click norte", "salida1"},
        {"click Label4", "salida1"},
        {"click noviembre", "salida1"},
        {"click salida1", "salida1"},
        {"move norte click viento", "viento salida1 rojo"},
        {"move salida1 click cierra", "cierra"},
        {"key 13 key 97", "salida1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Session s;
        s.openHelp();
        s.run(c.steps);
        EXPECT_EQ(s.state(), c.state);
    }
}

TEST(HelpWindow, EscOnTheMainWindowEndsEverythingWhileTheHelpIsOpen) {
    Session s;
    s.openHelp();
    s.main.keyPressed(27);
    EXPECT_EQ(s.services.quitCount, 1);
    // Esc on the help window only hides it.
    Session t;
    t.openHelp();
    t.run("key 27");
    EXPECT_EQ(t.services.quitCount, 0);
    EXPECT_FALSE(t.native()->visible);
}

}  // namespace
}  // namespace nefelio::help_window
