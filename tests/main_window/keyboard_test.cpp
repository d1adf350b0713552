// The main window with the keyboard alone: the focus order, the arrow keys among the
// photographs and the winds, Space and Enter as clicks, focus showing what the
// pointer shows, and a window used with the mouse alone left as it was.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "main_window/main_window.h"
#include "platform/keys.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/window_driver.h"

namespace nefelio::main_window {
namespace {

namespace colours = platform::colours;
using platform::Point;

struct MainWindowOnTheNullPlatform {
    platform::testing::FakeServices services;
    MainWindow window{services};
    platform::Window& model = window.model();
};

// A started main window on the null platform, driven by key and control names.
struct Keyboard : MainWindowOnTheNullPlatform, platform::testing::WindowDriver {
    Keyboard() : WindowDriver(model, window) { window.start(); }
};

struct FocusCase {
    const char* keys;
    const char* focus;
};

void expectFocus(const FocusCase& c) {
    SCOPED_TRACE(c.keys);
    Keyboard k;
    k.keys(c.keys);
    EXPECT_EQ(k.focused(), c.focus);
}

TEST(MainWindowKeyboard, FocusKeysReachTheVisibleControlsInTheirOrderAndWrap) {
    // At start the photographs, the clear-screen button, the help link and the two
    // ways out; the map halves and the winds come with a chosen cloud.
    const FocusCase cases[] = {
        {"", ""},
        {"Tab", "cirrosespe"},
        {"Tab*6", "nimbo"},
        {"Tab*7", "limpiatodo"},
        {"Tab*8", "titulo"},
        {"Tab*9", "salir"},
        {"Tab*10", "salida1"},  // under the ajar door, which takes no focus
        {"Tab*11", "cirrosespe"},
        {"S-Tab", "salida1"},
        {"Tab S-Tab", "salida1"},
        {"Tab*3 S-Tab", "altocumu"},
        {"Tab*4 Space Tab*3", "zonanorte"},
        {"Tab*4 Space Tab*4", "zonasur"},
        {"Tab*4 Space Tab*5", "norte"},
        {"Tab*4 Space Tab*12", "noroeste"},
        {"Tab*4 Space Tab*13", "limpiatodo"},
        // Choosing the north hides the south, which focus then passes over.
        {"Tab*4 Space Tab*3 Enter Tab", "norte"},
        // The focused south half chosen: the north goes, the south keeps focus.
        {"Tab*4 Space Tab*4 Enter", "zonasur"},
        {"Tab*4 Space Tab*4 Enter S-Tab", "nimbo"},
        // Space and Enter without focus press nothing.
        {"Space Enter", ""},
    };
    for (const FocusCase& c : cases) {
        expectFocus(c);
    }
}

TEST(MainWindowKeyboard, ArrowsMoveAmongThePhotographsAndAmongTheWindsOnly) {
    const FocusCase cases[] = {
        {"Left", ""},  // nothing has focus yet
        {"Tab Right", "altocumu"},
        {"Tab Right*3", "cumus"},  // on to the next row
        {"Tab Left", "nimbo"},     // and round
        {"Tab Down", "cumus"},
        {"Tab Up", "cumus"},  // the column wraps
        {"Tab Right Down Down", "altocumu"},
        {"Tab*4 Space Tab*5", "norte"},
        {"Tab*4 Space Tab*5 Right*2", "este"},
        {"Tab*4 Space Tab*5 Left", "noroeste"},
        {"Tab*4 Space Tab*5 Down", "noreste"},  // one row: up and down go along it
        {"Tab*4 Space Tab*5 Up", "noroeste"},
        {"Tab*8 Left", "titulo"},  // no group round the help link
        {"Tab*4 Space Tab*3 Right", "zonanorte"},
    };
    for (const FocusCase& c : cases) {
        expectFocus(c);
    }
}

TEST(MainWindowKeyboard, SpaceAndEnterDoWhatAClickOnTheFocusedControlDoes) {
    Keyboard k;
    k.keys("Tab*4 Space");  // the cumulus
    EXPECT_EQ(k.caption("meteo"), "cumulus");
    EXPECT_TRUE(k.visible("punta4"));
    k.keys("Tab*3 Enter");  // the north
    EXPECT_EQ(k.caption("zona"), "norte");
    EXPECT_FALSE(k.visible("zonasur"));
    k.keys("Tab Right*2 Enter");  // the east
    EXPECT_EQ(k.focused(), "este");
    EXPECT_EQ(k.caption("respues1"), " Chubascos probables ");
    EXPECT_EQ(k.caption("respues2"), " Chubascos aislados ");
    EXPECT_EQ(k.colour("este"), colours::kRed);

    // Clearing the screen hands focus to the button that now lies in front, and
    // bringing the photographs back hands it back.
    k.keys("Tab*6");
    ASSERT_EQ(k.focused(), "limpiatodo");
    k.keys("Enter");
    EXPECT_EQ(k.services.sounds.size(), 1u);
    EXPECT_FALSE(k.visible("cumus"));
    EXPECT_EQ(k.focused(), "ponefoto");
    k.keys("Space");
    EXPECT_TRUE(k.visible("cumus"));
    EXPECT_EQ(k.focused(), "limpiatodo");
    EXPECT_EQ(k.services.sounds.size(), 1u);

    k.keys("Tab Enter");  // the help link
    ASSERT_NE(k.window.help(), nullptr);
    EXPECT_TRUE(k.window.help()->isVisible());
    EXPECT_EQ(k.services.quitCount, 0);
    k.keys("Tab Enter");  // the corner screw
    EXPECT_EQ(k.services.quitCount, 1);
}

TEST(MainWindowKeyboard, TheDoorUnderTheAjarOneEndsTheProgramWithEnter) {
    Keyboard k;
    k.keys("S-Tab");
    EXPECT_EQ(k.focused(), "salida1");
    k.keys("Enter");
    EXPECT_EQ(k.services.quitCount, 1);
}

TEST(MainWindowKeyboard, FocusShowsWhatThePointerOverTheControlShows) {
    Keyboard k;
    k.keys("Tab*4");  // the cumulus: its name and explanation
    EXPECT_TRUE(k.visible("forma"));
    EXPECT_TRUE(k.visible("explica"));
    EXPECT_TRUE(k.visible("contorno"));
    EXPECT_EQ(k.caption("forma"), "Cúmulos");
    k.keys("Tab*4");  // the help link: red, with its hint; the cloud's words go
    EXPECT_EQ(k.colour("titulo"), colours::kRed);
    EXPECT_TRUE(k.visible("info"));
    EXPECT_FALSE(k.visible("explica"));
    EXPECT_FALSE(k.visible("contorno"));
    k.keys("Tab");  // the screw: its hint, and the help link as it was
    EXPECT_TRUE(k.visible("sale"));
    EXPECT_FALSE(k.visible("info"));
    EXPECT_EQ(k.colour("titulo"), colours::kBlue);
    k.keys("Tab");  // the door opens and says what it does
    EXPECT_FALSE(k.visible("salida"));
    EXPECT_TRUE(k.visible("cierra"));
    EXPECT_FALSE(k.visible("sale"));

    Keyboard map;
    map.keys("Tab Space Tab*6");
    ASSERT_EQ(map.focused(), "zonanorte");
    EXPECT_TRUE(map.visible("selec1"));
    map.keys("Tab");
    EXPECT_TRUE(map.visible("selec2"));
    EXPECT_FALSE(map.visible("selec1"));
}

TEST(MainWindowKeyboard, TheMouseAloneDrawsNoFocusAndShowsNoMoreThanThePointerDoes) {
    Keyboard k;
    k.window.pointerMoved(k.centreOf("limpiatodo"));
    k.window.clicked(k.centreOf("limpiatodo"));
    // The click gave the button focus, and clearing passed it on; nothing of it shows.
    EXPECT_EQ(k.focused(), "ponefoto");
    EXPECT_FALSE(k.model.focusIndicatorShown());
    EXPECT_EQ(k.caption("limpia"), " Limpia  pantalla ");
    k.window.clicked(k.centreOf("ponefoto"));
    EXPECT_FALSE(k.model.focusIndicatorShown());
    EXPECT_EQ(k.focused(), "limpiatodo");
    EXPECT_FALSE(k.model.focusIndicatorShown());

    // Esc is no focus key either.
    Keyboard esc;
    esc.keys("Esc");
    EXPECT_FALSE(esc.model.focusIndicatorShown());
    EXPECT_EQ(esc.services.quitCount, 1);

    Keyboard tab;
    tab.keys("Tab");
    EXPECT_TRUE(tab.model.focusIndicatorShown());
}

}  // namespace
}  // namespace nefelio::main_window
