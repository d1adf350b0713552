// What assistive technology learns of a window model: roles from the click handlers,
// words from the window's table, the controls it sees, and what changed.
#include "platform/accessibility.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/testing/fake_services.h"

namespace nefelio::platform {
namespace {

using testing::FixedTextMetrics;

// Black text with no background colour; the same style serves both labels below.
constexpr LabelStyle kPlain{kDefaultFont, colours::kBlack, std::nullopt, false, true};

// Front to back; `second` lies at the top-left, `hint` is hidden, `panel` is a shape.
constexpr std::array kControls{
    label("caption", {600, 300, 300, 150}, true, Pointer::Arrow, "  Dos  palabras ", kPlain),
    image("button", {0, 300, 300, 300}, true, Pointer::UpArrow, PictureId::ButtonPhotos),
    label("hint", {0, 900, 300, 150}, false, Pointer::Arrow, " Lo que  dice ", kPlain),
    image("arrow", {0, 1200, 150, 300}, false, Pointer::Arrow, PictureId::ArrowRight),
    shape("panel", {0, 0, 3000, 3000}, true, colours::kGreen),
    image("second", {0, 0, 300, 300}, true, Pointer::Arrow, PictureId::ButtonClear),
};
// The naming table below leaves the window name empty, so the name reported for the window comes
// from this caption.
constexpr WindowDesign kDesign{
    .name = "test", .caption = "Título", .inside = {4500, 4500}, .controls = kControls};
// The button's description is the hint's spoken caption, prefixed by the mark only while "arrow"
// is visible; "second" has a fixed description.
constexpr std::array kNames{
    ControlNaming{.control = "button",
                  .name = "Pone",
                  .describedBy = "hint",
                  .markedBy = "arrow",
                  .mark = "Elegida"},
    ControlNaming{.control = "second", .name = "Otra", .description = "Fija."},
};

class AccessibilityTest : public ::testing::Test {
  protected:
    FixedTextMetrics metrics;
    Window window{kDesign, metrics};
    // The router is built before the accessibility object, which reads roles from the handlers
    // registered with it.
    EventRouter router{window};
    WindowAccessibility accessibility{window, router, {.name = {}, .controls = kNames}};

    ControlId id(std::string_view name) const { return window.id(name); }
};

// Blanks at either end are dropped and inner runs collapse to one, so an all-blank caption speaks
// as empty.
TEST(SpokenText, DropsTheBlanksThatPadCaptionsAndKeepsOneBetweenWords) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" Chubascos probables ", "Chubascos probables"},
        {" Mayo  a  Octubre ", "Mayo a Octubre"},
        {"Información  ", "Información"},
        {"     Son nubes.          Cuando", "Son nubes. Cuando"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [caption, spoken] : cases) {
        EXPECT_EQ(spokenText(caption), spoken) << '"' << caption << '"';
    }
}

// Roles are read at each call, so registering a click handler later turns a label or image into a
// push button.
TEST_F(AccessibilityTest, ControlsWithAClickAreButtonsAndTheRestTextOrGraphics) {
    EXPECT_EQ(accessibility.describe(id("caption")).role, AccessibleRole::StaticText);
    EXPECT_EQ(accessibility.describe(id("button")).role, AccessibleRole::Graphic);
    router.onClick("button", [] {});
    router.onClick("caption", [] {});
    router.onPointerMove("second", [] {});  // a move alone makes no button
    EXPECT_EQ(accessibility.describe(id("button")).role, AccessibleRole::PushButton);
    EXPECT_EQ(accessibility.describe(id("caption")).role, AccessibleRole::PushButton);
    EXPECT_EQ(accessibility.describe(id("second")).role, AccessibleRole::Graphic);
}

TEST_F(AccessibilityTest, NamesComeFromTheTableElseFromTheSpokenCaption) {
    EXPECT_EQ(accessibility.name(), "Título");
    EXPECT_EQ(accessibility.describe(id("caption")),
              (AccessibleControl{AccessibleRole::StaticText, "Dos palabras", ""}));
    // The hint's caption describes the button; its arrow, once shown, marks it first.
    EXPECT_EQ(accessibility.describe(id("button")).description, "Lo que dice");
    window.show(id("arrow"));
    // The mark comes first, joined to the description by a full stop and a blank.
    EXPECT_EQ(accessibility.describe(id("button")).description, "Elegida. Lo que dice");
    EXPECT_EQ(accessibility.describe(id("second")).description, "Fija.");
    // An image the table does not name has no name.
    EXPECT_EQ(accessibility.describe(id("arrow")).name, "");
}

// Reading order here is by top, then left: "second" (0,0), "button" (0,300), "caption" (600,300);
// hidden controls and shapes are left out.
TEST_F(AccessibilityTest, SeesTheVisibleLabelsAndImagesInReadingOrder) {
    const auto names = [&] {
        std::vector<std::string> result;
        for (ControlId c : accessibility.exposed()) {
            result.emplace_back(window.controlDesign(c).name);
            EXPECT_TRUE(accessibility.isExposed(c));
        }
        return result;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"second", "button", "caption"}));
    EXPECT_FALSE(accessibility.isExposed(id("panel")));
    window.show(id("hint"));
    window.hide(id("second"));
    EXPECT_EQ(names(), (std::vector<std::string>{"button", "caption", "hint"}));
}

TEST_F(AccessibilityTest, ChangesAreShowsHidesAndNewWordsControlByControl) {
    const WindowAccessibility::Snapshot before = accessibility.snapshot();
    window.show(id("hint"));
    window.hide(id("second"));
    window.setCaption(id("caption"), "Otras palabras");
    window.setCaption(id("hint"), "Otra cosa");  // shown now: no separate rename
    window.show(id("panel"));                    // a shape: nothing to tell
    // Updates come in design order; the button is redescribed because its hint's caption changed,
    // while the newly shown hint reports only Shown.
    EXPECT_EQ(WindowAccessibility::changes(before, accessibility.snapshot()),
              (std::vector<AccessibleUpdate>{{id("caption"), AccessibleChange::Renamed},
                                             {id("button"), AccessibleChange::Redescribed},
                                             {id("hint"), AccessibleChange::Shown},
                                             {id("second"), AccessibleChange::Hidden}}));
    const WindowAccessibility::Snapshot now = accessibility.snapshot();
    // Only the spoken form is compared, so extra blanks are not a rename.
    window.setCaption(id("caption"), "Otras  palabras ");  // the same words, spoken
    EXPECT_TRUE(WindowAccessibility::changes(now, accessibility.snapshot()).empty());
}

TEST_F(AccessibilityTest, APressRunsTheClickHandlerOfAVisibleControlOnly) {
    int clicks = 0;
    router.onClick("hint", [&] { ++clicks; });
    router.onClick("second", [&] { ++clicks; });
    // A press reaches a click handler only when the control is visible and has one.
    router.pressed(id("hint"));     // hidden: takes no events
    router.pressed(id("caption"));  // no handler
    EXPECT_EQ(clicks, 0);
    router.pressed(id("second"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(AccessibilityTest, ATableRowNamingAMissingControlFailsWhenBuilt) {
    // Each row names a control absent from the window ("nada", "x", "y"), so construction throws.
    for (const ControlNaming& row :
         {ControlNaming{.control = "nada"}, ControlNaming{.control = "button", .describedBy = "x"},
          ControlNaming{.control = "button", .markedBy = "y", .mark = "z"}}) {
        const std::array rows{row};
        EXPECT_THROW(WindowAccessibility(window, router, {.name = "n", .controls = rows}),
                     std::invalid_argument);
    }
}

}  // namespace
}  // namespace nefelio::platform
