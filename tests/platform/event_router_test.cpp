// The router on a small window: what makes a click, and keyboard focus rules that
// hold for any window (covered controls, controls that go, the indicator).
#include "platform/event_router.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/keys.h"
#include "platform/testing/fake_services.h"

namespace nefelio::platform {
namespace {

using testing::FixedTextMetrics;

// Front to back: a button over another at the same place, two side by side, a
// hint that covers part of the second, and a backdrop.
constexpr std::array kControls{
    image("front", {0, 0, 300, 300}, false, Pointer::Arrow, PictureId::ButtonPhotos),
    image("back", {0, 0, 300, 300}, true, Pointer::Arrow, PictureId::ButtonClear),
    label("hint", {600, 0, 100, 100}, false, Pointer::Arrow, "x",
          {kDefaultFont, colours::kBlack, colours::kWhite, false, false}),
    image("left", {600, 0, 300, 300}, true, Pointer::Arrow, PictureId::ButtonClear),
    image("right", {1200, 0, 300, 300}, true, Pointer::Arrow, PictureId::ButtonClear),
    image("backdrop", {0, 0, 3000, 3000}, true, Pointer::Arrow, PictureId::Background),
};
constexpr WindowDesign kDesign{.name = "test", .inside = {3000, 3000}, .controls = kControls};
constexpr std::array<std::string_view, 4> kOrder{"front", "back", "left", "right"};

class EventRouterTest : public ::testing::Test {
  protected:
    FixedTextMetrics metrics;
    Window window{kDesign, metrics};
    EventRouter router{window};
    std::string log;  // what ran, in order

    void SetUp() override {
        for (const char* name : {"front", "back", "left", "right"}) {
            router.onClick(name, [this, name] { log += std::string("click:") + name + " "; });
            router.onPointerMove(name, [this, name] { log += std::string("move:") + name + " "; });
        }
        router.onPointerMove("backdrop", [this] { log += "clear "; });
        router.onClickOverWindow([this] { log += "click:window "; });
        router.setFocusDesign({.order = kOrder, .arrowGroups = {}, .hintsClearedBy = "backdrop"});
    }
    ControlId id(std::string_view name) const { return window.id(name); }
    std::string focused() const {
        const auto focus = window.focus();
        return focus ? std::string(window.controlDesign(*focus).name) : "";
    }
};

TEST_F(EventRouterTest, AClickIsAPressAndAReleaseOverTheSameControl) {
    struct Case {
        Point press;
        Point release;
        const char* ran;
    };
    const Case cases[] = {
        {{100, 100}, {200, 200}, "click:back "},  // anywhere on the same control
        {{100, 100}, {700, 100}, ""},             // released over another
        {{700, 100}, {100, 100}, ""},
        {{2000, 2000}, {2500, 2500}, ""},               // both over the backdrop, no handler
        {{5000, 5000}, {5100, 5100}, "click:window "},  // both over the bare window
        {{100, 100}, {5000, 5000}, ""},
    };
    for (const Case& c : cases) {
        log.clear();
        router.pointerPressed(c.press);
        router.pointerReleased(c.release);
        EXPECT_EQ(log, c.ran) << c.press.x << "," << c.press.y;
    }
    // A release without its press (the second press of a double click is never
    // heard) clicks nothing.
    log.clear();
    router.pointerPressed({100, 100});
    router.pointerReleased({100, 100});
    router.pointerReleased({100, 100});
    EXPECT_EQ(log, "click:back ");
}

TEST_F(EventRouterTest, ACoveredControlHandsFocusToTheOneInFrontAndTakesItBack) {
    router.keyPressed(kKeyTab);
    EXPECT_EQ(focused(), "back");
    EXPECT_TRUE(window.focusIndicatorShown());
    window.show(id("front"));  // covers it
    router.pointerMoved({2000, 2000});
    EXPECT_EQ(focused(), "front");
    window.hide(id("front"));
    router.pointerMoved({2000, 2000});
    EXPECT_EQ(focused(), "back");
    // A control that goes with nothing in front of it hands focus to the next.
    window.hide(id("back"));
    router.pointerMoved({2000, 2000});
    EXPECT_EQ(focused(), "left");
    // None left at all: no focus.
    window.hide(id("left"));
    window.hide(id("right"));
    router.pointerMoved({2000, 2000});
    EXPECT_EQ(focused(), "");
}

TEST_F(EventRouterTest, AHintOverAControlLeavesItFocusableAndFocusShowsWhatThePointerWould) {
    window.show(id("hint"));  // over the top left of `left`, not its middle
    router.keyPressed(kKeyTab);
    log.clear();
    router.keyPressed(kKeyTab);
    EXPECT_EQ(focused(), "left");
    EXPECT_EQ(log, "clear move:left ");
    log.clear();
    router.keyPressed(kKeySpace);
    EXPECT_EQ(log, "click:left ");
    log.clear();
    router.keyPressed(kKeyEnter);
    EXPECT_EQ(log, "click:left ");
}

TEST_F(EventRouterTest, TheIndicatorDamagesWhereFocusWasAndWhereItGoes) {
    router.pointerPressed({700, 100});
    router.pointerReleased({700, 100});
    EXPECT_EQ(focused(), "left");  // a click gives focus, showing nothing
    window.takeDamage();
    router.pointerMoved({2000, 2000});
    EXPECT_FALSE(window.focusIndicatorShown());
    router.keyPressed(kKeyTab);
    EXPECT_EQ(focused(), "right");
    const std::vector<Rect> damage = window.takeDamage();
    EXPECT_NE(std::find(damage.begin(), damage.end(), window.rect(id("right"))), damage.end());
    router.keyPressed(kKeyBacktab);
    const std::vector<Rect> back = window.takeDamage();
    EXPECT_NE(std::find(back.begin(), back.end(), window.rect(id("right"))), back.end());
    EXPECT_NE(std::find(back.begin(), back.end(), window.rect(id("left"))), back.end());
}

TEST_F(EventRouterTest, ANameMissingFromTheWindowOrAGroupOutsideTheOrderFailsAtOnce) {
    static constexpr std::array<std::string_view, 1> kMisspelt{"lefft"};
    EXPECT_THROW(router.setFocusDesign({.order = kMisspelt}), std::invalid_argument);
    static constexpr std::array<std::string_view, 1> kLeft{"left"};
    static constexpr std::array<std::string_view, 1> kHint{"hint"};
    static constexpr std::array kGroups{ArrowGroup{.members = kHint, .columns = 1}};
    EXPECT_THROW(router.setFocusDesign({.order = kLeft, .arrowGroups = kGroups}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace nefelio::platform
