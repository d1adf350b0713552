// The windowless-control model: hit testing, auto-size and live state.
#include "platform/window.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/testing/fake_services.h"

namespace nefelio::platform {
namespace {

using testing::FixedTextMetrics;

constexpr LabelStyle kAutoLabel{kDefaultFont, colours::kBlack, std::nullopt, false, true};
constexpr LabelStyle kBorderedAutoLabel{kDefaultFont, colours::kBlack, colours::kWhite, true, true};

// Front to back: a label over an image, two images sharing a rectangle, a shape
// over an image, and a backdrop behind everything.
constexpr std::array kControls{
    label("transparent", {0, 0, 300, 150}, true, Pointer::Arrow, "ab", kAutoLabel),
    image("front", {600, 0, 300, 300}, true, Pointer::UpArrow, PictureId::ButtonPhotos),
    image("back", {600, 0, 300, 300}, true, Pointer::UpArrow, PictureId::ButtonClear),
    shape("panel", {1200, 0, 600, 600}, true, colours::kGreen),
    label("hidden", {1200, 600, 300, 300}, false, Pointer::Arrow, "x", kBorderedAutoLabel),
    label("framed", {3000, 3000, 100, 100}, true, Pointer::Arrow, "abc", kBorderedAutoLabel),
    label("wrapped", {4000, 4000, 250, 1000}, true, Pointer::Arrow, "ab cd",
          {kDefaultFont, colours::kBlack, std::nullopt, false, false}),
    image("backdrop", {0, 0, 6000, 6000}, true, Pointer::Arrow, PictureId::Background),
};
constexpr WindowDesign kDesign{.name = "test", .inside = {7500, 7500}, .controls = kControls};

class WindowTest : public ::testing::Test {
  protected:
    FixedTextMetrics metrics;
    Window window{kDesign, metrics};

    std::string hit(Point p) const {
        const auto id = window.hitTest(p);
        return id ? std::string(window.controlDesign(*id).name) : "window";
    }
};

TEST_F(WindowTest, PointerEventsGoToTheFrontMostVisibleLabelOrImage) {
    struct Case {
        Point point;
        const char* target;
    };
    const int w = FixedTextMetrics::charWidth(kDefaultFont);
    const Case cases[] = {
        {{0, 0}, "transparent"},           // a transparent label takes its whole rectangle
        {{2 * w - 1, 10}, "transparent"},  // auto-sized: two characters wide
        {{2 * w, 10}, "backdrop"},         // first column past its right edge
        {{600, 0}, "front"},               // the front one of two images at one place
        {{899, 299}, "front"},             // last twip inside
        {{900, 299}, "backdrop"},          // first twip outside
        {{700, 300}, "backdrop"},          // first row below its bottom edge
        {{1300, 100}, "backdrop"},         // shapes take no events
        {{1250, 650}, "backdrop"},         // nor do hidden controls
        {{6000, 100}, "window"},           // nothing there: the window itself
        {{-1, -1}, "window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.point.x) + "," +
                     ::testing::PrintToString(c.point.y));
        EXPECT_EQ(hit(c.point), c.target);
    }
}

TEST_F(WindowTest, HidingTheFrontControlUncoversTheOneBehind) {
    window.hide(window.id("front"));
    EXPECT_EQ(hit({700, 100}), "back");
    window.hide(window.id("back"));
    EXPECT_EQ(hit({700, 100}), "backdrop");
    window.show(window.id("front"));
    EXPECT_EQ(hit({700, 100}), "front");
}

TEST_F(WindowTest, AutoSizedLabelsFollowTheirCaptionKeepingLeftAndTop) {
    const ControlId framed = window.id("framed");
    const int w = FixedTextMetrics::charWidth(kDefaultFont);
    const int border = 2 * kTwipsPerPixel;
    EXPECT_EQ(window.rect(framed),
              (Rect{3000, 3000, 3 * w + border, metrics.lineHeight(kDefaultFont) + border}));

    // Blanks at either end are part of the caption and widen the label.
    window.setCaption(framed, "  a b  ");
    EXPECT_EQ(window.rect(framed).width, 7 * w + border);
    EXPECT_EQ(window.rect(framed).left, 3000);
    EXPECT_EQ(window.rect(framed).top, 3000);

    // Accented letters count as one character each.
    window.setCaption(framed, "ñú");
    EXPECT_EQ(window.rect(framed).width, 2 * w + border);
    EXPECT_EQ(window.caption(framed), "ñú");
}

TEST_F(WindowTest, LabelsLayOutTheirLinesWhenTheCaptionIsSet) {
    // Three characters fit in 250 twips at this font.
    const ControlId wrapped = window.id("wrapped");
    EXPECT_EQ(window.captionLines(wrapped), (std::vector<std::string>{"ab ", "cd"}));
    window.setCaption(wrapped, "abc de f");
    EXPECT_EQ(window.captionLines(wrapped), (std::vector<std::string>{"abc", "de ", "f"}));
    EXPECT_EQ(window.rect(wrapped), (Rect{4000, 4000, 250, 1000}));  // keeps its rectangle

    const ControlId framed = window.id("framed");
    window.setCaption(framed, " one line, however long ");
    EXPECT_EQ(window.captionLines(framed), (std::vector<std::string>{" one line, however long "}));
}

TEST_F(WindowTest, LiveStateStartsAsDesignedAndChangesOnlyWhereSet) {
    const ControlId framed = window.id("framed");
    EXPECT_TRUE(window.isVisible(framed));
    EXPECT_FALSE(window.isVisible(window.id("hidden")));
    EXPECT_EQ(window.caption(framed), "abc");
    window.setTextColour(framed, colours::kRed);
    EXPECT_EQ(window.textColour(framed), colours::kRed);
    EXPECT_EQ(window.textColour(window.id("transparent")), colours::kBlack);
}

TEST_F(WindowTest, UnknownOrDuplicateNamesFailLoudly) {
    EXPECT_THROW(window.id("nonexistent"), std::invalid_argument);
    EXPECT_FALSE(window.find("Front").has_value());  // names are case-sensitive

    static constexpr std::array kTwice{
        label("same", {0, 0, 10, 10}, true, Pointer::Arrow, "", kAutoLabel),
        label("same", {0, 0, 10, 10}, true, Pointer::Arrow, "", kAutoLabel),
    };
    static constexpr WindowDesign kBad{.name = "bad", .controls = kTwice};
    EXPECT_THROW(Window(kBad, metrics), std::invalid_argument);
}

}  // namespace
}  // namespace nefelio::platform

namespace nefelio::platform {
namespace {

TEST(WindowDamage, OnlyChangesThatShowAreReported) {
    FixedTextMetrics metrics;
    Window window{kDesign, metrics};
    const ControlId label = window.id("transparent");
    const ControlId hidden = window.id("hidden");
    const Rect before = window.rect(label);
    EXPECT_TRUE(window.takeDamage().empty());

    // Values set again, and any change to a hidden control, damage nothing.
    window.show(label);
    window.setCaption(label, "ab");
    window.setTextColour(label, colours::kBlack);
    window.setCaption(hidden, "longer caption");
    window.setTextColour(hidden, colours::kRed);
    window.hide(hidden);
    EXPECT_TRUE(window.takeDamage().empty());

    // A new caption repaints where the label was and where it now is.
    window.setCaption(label, "abcd");
    EXPECT_EQ(window.takeDamage(), (std::vector{before, window.rect(label)}));
    window.setTextColour(label, colours::kRed);
    EXPECT_EQ(window.takeDamage(), std::vector{window.rect(label)});
    window.show(hidden);
    window.hide(label);
    EXPECT_EQ(window.takeDamage(), (std::vector{window.rect(hidden), window.rect(label)}));
    EXPECT_TRUE(window.takeDamage().empty());

    // Damage that nobody takes stays bounded: at worst, the whole inside.
    for (int i = 0; i < 10000; ++i) {
        window.setVisible(label, i % 2 == 0);
    }
    const std::vector<Rect> damage = window.takeDamage();
    ASSERT_FALSE(damage.empty());
    EXPECT_LE(damage.size(), 64u);
    EXPECT_EQ(damage.front(), (Rect{0, 0, 7500, 7500}));
}

}  // namespace
}  // namespace nefelio::platform
