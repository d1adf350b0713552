// Word wrapping of labels that are not auto-sized.
#include "platform/text_layout.h"

#include <gtest/gtest.h>

namespace nefelio::platform {
namespace {

// Every character (code point) 100 twips wide, every line 200 twips high.
class HundredTwipMetrics : public TextMetrics {
  public:
    // Counts code points by skipping UTF-8 continuation bytes (those of the form 10xxxxxx), so a
    // two-byte "ñ" is 100 twips, like "a".
    int textWidth(std::string_view utf8, const Font&) const override {
        int n = 0;
        for (char c : utf8) {
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }
        return n * 100;
    }
    int lineHeight(const Font&) const override { return 200; }
};

// Width and height are the label's box in twips; lines is the expected wrapping.
struct WrapCase {
    const char* name;
    const char* text;
    int width;
    int height;
    std::vector<std::string> lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksAsALabelDoes) {
    const WrapCase& c = GetParam();
    const HundredTwipMetrics metrics;
    EXPECT_EQ(wrapText(c.text, kDefaultFont, c.width, c.height, metrics), c.lines);
}

// For example, at width 400, "aa bb" needs 500, so the break falls after "aa " (300, blank kept);
// height 400 holds exactly two lines of 200, while 401 also keeps a partly visible third.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "ab cd", 500, 1000, {"ab cd"}},
        WrapCase{"BreaksBeforeTheWordThatDoesNotFit", "aa bb cc", 400, 1000, {"aa ", "bb ", "cc"}},
        WrapCase{"BlanksThatOverflowVanishAtTheBreak", "aa bb cc", 500, 1000, {"aa bb", "cc"}},
        WrapCase{"ALongRunOfBlanksPushesTheNextWordDown", "ab      cd", 500, 1000, {"ab", "cd"}},
        WrapCase{"ARunOfBlanksThatFitsKeepsItsWidth", "ab   cd", 700, 1000, {"ab   cd"}},
        WrapCase{"LeadingBlanksIndentTheFirstLine", "     ab", 1000, 1000, {"     ab"}},
        WrapCase{"AWordWiderThanTheLineBreaksBetweenCharacters",
                 "abcdefg",
                 300,
                 1000,
                 {"abc", "def", "g"}},
        WrapCase{"AccentedLettersAreNeverSplit", "ñññññ", 200, 1000, {"ññ", "ññ", "ñ"}},
        WrapCase{"WhatDoesNotReachTheRectangleIsCut", "a b c d", 100, 400, {"a", "b"}},
        WrapCase{"APartlyVisibleLastLineIsKept", "a b c d", 100, 401, {"a", "b", "c"}},
        WrapCase{"LineBreaksInTheTextAreKept", "a\nb\r\nc", 1000, 1000, {"a", "b", "c"}},
        WrapCase{"NothingToShow", "", 1000, 1000, {}}),
    [](const ::testing::TestParamInfo<WrapCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace nefelio::platform
