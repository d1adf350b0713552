// The help window with the keyboard alone: its elements in order, each showing its
// hint as focus reaches it, the door that closes it, Esc, and focus handed back to
// the main window's help link.
#include <gtest/gtest.h>

#include "help_window/help_window.h"
#include "main_window/main_window.h"
#include "platform/keys.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/window_driver.h"

namespace nefelio::help_window {
namespace {

namespace colours = platform::colours;
using platform::kKeyBacktab;
using platform::kKeyEnter;
using platform::kKeyEscape;
using platform::kKeyTab;

struct Session {
    platform::testing::FakeServices services;
    main_window::MainWindow main{services};
    platform::Window& menu = main.model();

    Session() {
        main.start();
        // The keyboard way in: Tab to the help link, then Enter.
        for (int i = 0; i < 8; ++i) {
            main.keyPressed(kKeyTab);
        }
        main.keyPressed(kKeyEnter);
    }
    HelpWindow& help() { return *main.help(); }
    platform::Window& model() { return help().model(); }
    bool visible(std::string_view name) { return model().isVisible(model().id(name)); }
    std::string focused() { return platform::testing::WindowDriver(model(), help()).focused(); }
    std::string mainFocus() { return platform::testing::WindowDriver(menu, main).focused(); }
};

TEST(HelpWindowKeyboard, TabGoesThroughTheElementsShowingEachHint) {
    Session s;
    ASSERT_NE(s.main.help(), nullptr);
    ASSERT_TRUE(s.help().isVisible());
    EXPECT_EQ(s.focused(), "");
    const struct {
        const char* focus;
        const char* hint;  // shown with it, the others hidden
    } steps[] = {{"Image1", "flecha"},  {"Image2", "mapa"},     {"norte", "viento"},
                 {"Label4", "epoca"},   {"noviembre", "epoca"}, {"Image3", ""},
                 {"salida2", "cierra"}, {"Image1", "flecha"}};
    for (const auto& step : steps) {
        s.help().keyPressed(kKeyTab);
        EXPECT_EQ(s.focused(), step.focus);
        for (const char* hint : {"flecha", "mapa", "viento", "epoca", "cierra"}) {
            EXPECT_EQ(s.visible(hint), std::string_view(hint) == step.hint)
                << hint << " with focus on " << step.focus;
        }
        EXPECT_EQ(s.model().textColour(s.model().id("norte")),
                  std::string_view(step.focus) == "norte" ? colours::kRed : colours::kBlue);
        // The ajar door opens for the door that closes.
        EXPECT_EQ(s.visible("salida1"), std::string_view(step.focus) != "salida2");
    }
    s.help().keyPressed(kKeyBacktab);
    EXPECT_EQ(s.focused(), "salida2");
}

TEST(HelpWindowKeyboard, TheDoorAndEscHideItAndFocusComesBackToTheHelpLink) {
    for (const int key : {kKeyEnter, kKeyEscape}) {
        Session s;
        s.help().keyPressed(kKeyBacktab);  // the door
        ASSERT_EQ(s.focused(), "salida2");
        s.main.keyPressed(kKeyTab);  // the main window's focus moves on meanwhile
        ASSERT_EQ(s.mainFocus(), "salir");
        s.help().keyPressed(key);
        EXPECT_FALSE(s.help().isVisible());
        EXPECT_EQ(s.mainFocus(), "titulo");
        EXPECT_EQ(s.services.quitCount, 0);
    }
    // Enter on an element without a click of its own does nothing.
    Session s;
    for (int i = 0; i < 3; ++i) {
        s.help().keyPressed(kKeyTab);
    }
    ASSERT_EQ(s.focused(), "norte");
    s.help().keyPressed(kKeyEnter);
    EXPECT_TRUE(s.help().isVisible());
}

TEST(HelpWindowKeyboard, ClosingItThroughItsTitleBarHandsFocusBackToo) {
    Session s;
    s.main.keyPressed(kKeyTab);
    s.help().closedByUser();
    EXPECT_EQ(s.mainFocus(), "titulo");
}

}  // namespace
}  // namespace nefelio::help_window
