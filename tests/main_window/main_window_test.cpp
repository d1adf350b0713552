// The main window on the null platform: its table, where pointer events land,
// start-up placement and the ways out.
#include "main_window/main_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "main_window/main_window_layout.h"
#include "main_window/placement.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/window_driver.h"

namespace nefelio::main_window {
namespace {

using platform::kTwipsPerPixel;
using platform::Point;
using platform::Position;
using platform::Size;

// The window here is not started. Members initialise in declaration order, so ui, declared last,
// receives a model already bound to window.
class MainWindowTest : public ::testing::Test {
  protected:
    platform::testing::FakeServices services;
    MainWindow window{services};
    platform::Window& model = window.model();

    // Name-based helpers; show and hide change only the model's visibility and run no event
    // handlers.
    platform::ControlId id(std::string_view name) const { return model.id(name); }
    void show(std::string_view name) { model.show(id(name)); }
    void hide(std::string_view name) { model.hide(id(name)); }

    platform::testing::WindowDriver ui{model, window};
};

TEST_F(MainWindowTest, StartsWithOnlyThePermanentControlsAndThePhotographsShown) {
    const std::set<std::string> expected{"salir",        "limpiatodo", "Label2",     "Label1",
                                         "cirrosespe",   "salida",     "salida1",    "titulo",
                                         "sombratitulo", "nimbo",      "estratocus", "cumus",
                                         "altoestra",    "altocumu",   "imagenfondo"};
    // Counts every control in the design, shown or hidden, so adding or removing any control
    // changes this number.
    EXPECT_EQ(model.controlCount(), 55u);
    EXPECT_EQ(ui.visibleControls(), expected);
    // The client area is given in pixels and stored in twips, hence each side multiplied by
    // kTwipsPerPixel.
    EXPECT_EQ(model.design().inside, (Size{546 * kTwipsPerPixel, 403 * kTwipsPerPixel}));
    // With no title bar, the window's own controls and Esc are the only ways out, which the test
    // further down checks.
    EXPECT_FALSE(model.design().titleBar);
}

// Each case builds its own window, so controls shown for one case never affect where the pointer
// lands in another.
TEST_F(MainWindowTest, FrontControlsTakeThePointerWhereControlsOverlap) {
    struct Case {
        const char* setUp;  // controls shown first
        Point point;
        const char* target;
    };
    // `zonanorte` is 285 twips high from 2640, `zonasur` starts at 2880: the
    // southern half covers the lowest three pixel rows of the northern one.
    const Case cases[] = {
        {"ponefoto", ui.centreOf("limpiatodo"), "ponefoto"},
        {"", ui.centreOf("limpiatodo"), "limpiatodo"},
        {"", ui.centreOf("salida"), "salida"},
        {"zonanorte zonasur", {400, 2879}, "zonanorte"},
        {"zonanorte zonasur", {400, 2880}, "zonasur"},
        {"zonanorte zonasur", {400, 2924}, "zonasur"},
        {"zonasur puntarriba", ui.centreOf("puntarriba"), "zonasur"},
        {"zonanorte puntabajo", ui.centreOf("puntabajo"), "zonanorte"},
        {"tapa", {7000, 900}, "imagenfondo"},  // the green panel takes no events
        {"", {4000, 10}, "menu"},              // the black strip above the backdrop
        {"", {4000, 6040}, "menu"},            // and the one below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setUp) + " -> " + c.target);
        MainWindow fresh(services);
        std::string names = c.setUp;
        // Splits setUp on single spaces: find returns npos for the last name and min clamps it to
        // the size; an empty setUp never enters the loop, leaving only the start-up controls.
        for (std::size_t start = 0; start < names.size();) {
            const std::size_t end = std::min(names.find(' ', start), names.size());
            fresh.model().show(fresh.model().id(names.substr(start, end - start)));
            // end + 1 steps past the space; after the last name it exceeds size, which ends the
            // loop.
            start = end + 1;
        }
        // hit names the control that takes a pointer event at that point, front controls winning
        // where they overlap.
        EXPECT_EQ(platform::testing::WindowDriver(fresh.model(), fresh).hit(c.point), c.target);
    }
}

TEST_F(MainWindowTest, EveryLabelHasItsDesignersFontColoursBorderAndSizing) {
    using platform::Colour;
    using platform::Font;
    using platform::FontFace;
    namespace colours = platform::colours;
    namespace fs = platform::font_sizes;
    using platform::kDefaultFont;
    // Font is given positionally, face and size first, with any later flags as the Font type
    // orders them; background nullopt means a transparent label.
    struct Style {
        const char* control;
        Font font;
        Colour text;
        std::optional<Colour> background;  // none: transparent
        bool border;
        bool autoSize;
    };
    // clang-format off
    const Style styles[] = {
        {"selec2", {FontFace::Serif, fs::k6_75pt}, colours::kWindowText, Colour::fromRgb(0xFFFFC0), true, true},
        {"explica", kDefaultFont, colours::kWindowText, Colour::fromRgb(0xE0E0E0), false, false},
        {"by", {FontFace::Serif, fs::k6_75pt}, Colour::fromRgb(0x00FF00), std::nullopt, false, true},
        {"info", {FontFace::Serif, fs::k6_75pt}, colours::kWindowText, Colour::fromRgb(0xFFFFC0), true, true},
        {"sale", {FontFace::Serif, fs::k6_75pt}, colours::kWindowText, Colour::fromRgb(0xFFFFC0), true, true},
        {"cierra", {FontFace::Serif, fs::k6_75pt}, colours::kWindowText, Colour::fromRgb(0xFFFFC0), true, true},
        {"limpia", {FontFace::Serif, fs::k6_75pt}, colours::kWindowText, Colour::fromRgb(0xFFFFC0), true, true},
        {"respues2", {FontFace::SansSerif, fs::k8_25pt, true, false, true}, Colour::fromRgb(0xFFFFFF), std::nullopt, false, true},
        {"respues1", {FontFace::SansSerif, fs::k8_25pt, true, false, true}, Colour::fromRgb(0xFFFFFF), std::nullopt, false, true},
        {"noviembre", {FontFace::SansSerif, fs::k8_25pt, true}, colours::kWindowText, Colour::fromRgb(0xFFFFC0), true, true},
        {"mayo", {FontFace::SansSerif, fs::k8_25pt, true}, colours::kWindowText, Colour::fromRgb(0xFFFFC0), true, true},
        {"Label2", {FontFace::Serif, fs::k6_75pt}, Colour::fromRgb(0xFFFFFF), std::nullopt, false, true},
        {"Label1", kDefaultFont, Colour::fromRgb(0xFFFFFF), std::nullopt, false, true},
        {"zona", kDefaultFont, colours::kWindowText, std::nullopt, false, true},
        {"selec1", {FontFace::Serif, fs::k6_75pt}, colours::kWindowText, Colour::fromRgb(0xFFFFC0), true, true},
        {"meteo", kDefaultFont, colours::kButtonText, colours::kButtonFace, false, false},
        {"noroeste", kDefaultFont, Colour::fromRgb(0x0000FF), std::nullopt, true, true},
        {"oeste", kDefaultFont, Colour::fromRgb(0x0000FF), std::nullopt, true, true},
        {"suroeste", kDefaultFont, Colour::fromRgb(0x0000FF), std::nullopt, true, true},
        {"sur", kDefaultFont, Colour::fromRgb(0x0000FF), std::nullopt, true, true},
        {"sureste", kDefaultFont, Colour::fromRgb(0x0000FF), std::nullopt, true, true},
        {"este", kDefaultFont, Colour::fromRgb(0x0000FF), std::nullopt, true, true},
        {"noreste", kDefaultFont, Colour::fromRgb(0x0000FF), std::nullopt, true, true},
        {"norte", kDefaultFont, Colour::fromRgb(0x0000FF), std::nullopt, true, true},
        {"direviento", {FontFace::SansSerif, fs::k8_25pt, true, false, true}, Colour::fromRgb(0x000000), std::nullopt, false, true},
        {"forma", {FontFace::Arial, fs::k14_25pt, true, true}, Colour::fromRgb(0x00FF00), std::nullopt, false, true},
        {"sombraforma", {FontFace::Arial, fs::k14_25pt, true, true}, colours::kWindowText, std::nullopt, false, true},
        {"titulo", {FontFace::Display, fs::k15_75pt, true, false, true}, Colour::fromRgb(0x0000FF), std::nullopt, false, true},
        {"sombratitulo", {FontFace::Display, fs::k15_75pt, true, false, true}, colours::kButtonText, std::nullopt, false, true},
    };
    // clang-format on
    std::size_t labels = 0;
    // Counts every Label-kind control in the design, shown or hidden.
    for (std::size_t i = 0; i < model.controlCount(); ++i) {
        labels += model.controlDesign({i}).kind == platform::ControlKind::Label ? 1 : 0;
    }
    // The count match and the per-row kind check together require every label to have a row here,
    // given that no row repeats a control; adding a label without a row fails this line.
    EXPECT_EQ(std::size(styles), labels);
    for (const Style& s : styles) {
        SCOPED_TRACE(s.control);
        const platform::ControlDesign& design = model.controlDesign(id(s.control));
        // ASSERT stops the row before label-only fields are compared when the named control is
        // some other kind.
        ASSERT_EQ(design.kind, platform::ControlKind::Label);
        EXPECT_EQ(design.font, s.font);
        EXPECT_EQ(design.textColour, s.text);
        EXPECT_EQ(design.background, s.background);
        EXPECT_EQ(design.border, s.border);
        EXPECT_EQ(design.autoSize, s.autoSize);
    }
}

// Each marker lies inside the opposite half and has a higher index; in the hit cases above the
// half, not the marker, takes the pointer, so the lower index is the front one.
TEST_F(MainWindowTest, MarkersLieWhollyBehindTheMapHalves) {
    // inside holds when all four edges of inner lie within outer; equal edges count as inside.
    const auto inside = [](platform::Rect inner, platform::Rect outer) {
        return inner.left >= outer.left && inner.top >= outer.top &&
               inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
    };
    EXPECT_TRUE(inside(model.rect(id("puntarriba")), model.rect(id("zonasur"))));
    EXPECT_TRUE(inside(model.rect(id("puntabajo")), model.rect(id("zonanorte"))));
    EXPECT_LT(id("zonasur").index, id("puntarriba").index);
    EXPECT_LT(id("zonanorte").index, id("puntabajo").index);
}

// No expected position is needed: equal margins on opposite sides mean centred, and that still
// holds when the margins are negative on a screen smaller than the window.
TEST_F(MainWindowTest, StartCentresTheOuterWindowOnTheScreen) {
    const Size screens[] = {
        {1024 * kTwipsPerPixel, 768 * kTwipsPerPixel},
        {1366 * kTwipsPerPixel, 767 * kTwipsPerPixel},  // odd height: a half-pixel margin
        {1001, 7777},                                   // sizes in twips that halve unevenly
        {400 * kTwipsPerPixel, 300 * kTwipsPerPixel},   // smaller than the window
    };
    for (const Size& screen : screens) {
        SCOPED_TRACE(::testing::PrintToString(screen.width) + "x" +
                     ::testing::PrintToString(screen.height));
        // The screen size must be set before the fresh window starts, as start reads it to place
        // the window.
        services.screen = screen;
        MainWindow fresh(services);
        fresh.start();
        const auto* native = services.windowNamed("menu");
        ASSERT_NE(native, nullptr);
        EXPECT_TRUE(native->visible);
        // The outer size includes the frame around the 546 by 403 pixel client area, so centring
        // uses it rather than the design size.
        const Size outer = native->outerSize();
        const Position p = native->position;
        EXPECT_DOUBLE_EQ(p.left, screen.width - (p.left + outer.width));
        EXPECT_DOUBLE_EQ(p.top, screen.height - (p.top + outer.height));
    }
    // Exact halves, handed over unrounded.
    EXPECT_EQ(centredOnScreen({1001, 7777}, {100, 100}), (Position{450.5, 3838.5}));
    // (100 - 301) / 2 = -100.5 and (100 - 200) / 2 = -50: a window larger than the screen gets
    // negative coordinates.
    EXPECT_EQ(centredOnScreen({100, 100}, {301, 200}), (Position{-100.5, -50}));
}

// Each case uses its own FakeServices and started window, so quitCount starts at zero in every
// case.
TEST_F(MainWindowTest, EscAndTheExitPicturesEndTheProgram) {
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> act;
        int quits;
    };
    // click returns an action that clicks the centre of the named control's rect, looked up in
    // whichever window the action is given.
    const auto click = [](const char* control) {
        return [control](MainWindow& w) {
            const platform::Rect r = w.model().rect(w.model().id(control));
            w.clicked({r.left + r.width / 2, r.top + r.height / 2});
        };
    };
    const Case cases[] = {
        {"Esc", [](MainWindow& w) { w.keyPressed(27); }, 1},
        {"other keys",
         [](MainWindow& w) {
             // Only the code used by the Esc case ends the program; these three codes must leave
             // quitCount at zero.
             w.keyPressed('a');
             w.keyPressed(13);
             w.keyPressed(241);
         },
         0},
        {"corner screw", click("salir"), 1},
        // The ajar door covers the open one and has no click of its own.
        {"ajar door", click("salida"), 0},
        {"open door, uncovered",
         [&](MainWindow& w) {
             // Hiding the ajar door uncovers the open one beneath it, so the click reaches the
             // open door's own handler.
             w.model().hide(w.model().id("salida"));
             click("salida1")(w);
         },
         1},
        {"background", click("imagenfondo"), 0},
        {"bare window",
         [](MainWindow& w) {
             // A point in the strip above the backdrop, which hit testing gives to the form
             // itself.
             w.clicked({4000, 10});
         },
         0},
        {"only once",
         [](MainWindow& w) {
             // The second Esc arrives after the end and is ignored, so exactly one quit is
             // counted.
             w.keyPressed(27);
             w.keyPressed(27);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::FakeServices fresh;
        MainWindow w(fresh);
        w.start();
        c.act(w);
        EXPECT_EQ(fresh.quitCount, c.quits);
    }
}

// The added move handler counts one move before end and none after, and the single quit counted
// shows that the click on the screw after end ran nothing.
TEST_F(MainWindowTest, NoHandlerRunsAfterTheEnd) {
    int moves = 0;
    window.events().onPointerMove("imagenfondo", [&] { ++moves; });
    window.pointerMoved(ui.centreOf("imagenfondo"));
    window.end();
    window.pointerMoved(ui.centreOf("imagenfondo"));
    window.clicked(ui.centreOf("salir"));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(services.quitCount, 1);
}

// Names are checked when a handler is bound: an unknown name and a name differing only in
// capitalisation both throw invalid_argument at once.
TEST_F(MainWindowTest, BindingAHandlerToAMissingControlFailsAtOnce) {
    EXPECT_THROW(window.events().onClick("salida2", [] {}), std::invalid_argument);
    EXPECT_THROW(window.events().onPointerMove("Imagenfondo", [] {}), std::invalid_argument);
}

}  // namespace
}  // namespace nefelio::main_window
