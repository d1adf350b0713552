#include "forecast/season_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace nefelio::forecast {
namespace {

// The arrow a wind click shows for the season of `date`.
std::string_view seasonArrowForDate(std::string_view date) {
    return seasonForDate(date) == Season::MayToOctober ? "fecha1" : "fecha2";
}

struct DateCase {
    std::string_view date;
    std::string_view arrow;
};

TEST(SeasonRule, SeasonBoundaries) {
    constexpr DateCase kCases[] = {
        {"04-30-2026", "fecha2"}, {"05-01-2026", "fecha1"}, {"10-31-2026", "fecha1"},
        {"11-01-2026", "fecha2"}, {"12-25-1999", "fecha2"}, {"05-31-2030", "fecha1"},
    };
    for (const DateCase& c : kCases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(seasonArrowForDate(c.date), c.arrow);
    }
}

TEST(SeasonRule, EveryMonth) {
    // Months 1 to 4 and 11, 12 are November to April; 5 to 10 May to October.
    constexpr std::string_view kArrows[] = {"fecha2", "fecha2", "fecha2", "fecha2",
                                            "fecha1", "fecha1", "fecha1", "fecha1",
                                            "fecha1", "fecha1", "fecha2", "fecha2"};
    for (int month = 1; month <= 12; ++month) {
        std::string date = (month < 10 ? "0" : "") + std::to_string(month) + "-15-2026";
        SCOPED_TRACE(date);
        EXPECT_EQ(seasonArrowForDate(date), kArrows[month - 1]);
        EXPECT_EQ(seasonForDate(date),
                  month >= 5 && month <= 10 ? Season::MayToOctober : Season::NovemberToApril);
    }
}

TEST(SeasonRule, OnlyTheFirstTwoCharactersCount) {
    constexpr DateCase kCases[] = {
        {"05", "fecha1"},          // month only
        {"1", "fecha2"},           // one digit, reads as 1
        {"10-01-2026", "fecha1"},  // not 100...
        {"0510-2026", "fecha1"},   // ...nor 510
        {"13-01-2026", "fecha2"},  // no such month, but above 10
        {"00-01-2026", "fecha2"},  // below 5
        {"07-xx", "fecha1"},       // the rest is never read
    };
    for (const DateCase& c : kCases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(seasonArrowForDate(c.date), c.arrow);
    }
}

TEST(SeasonRule, MalformedTextsDoNotFail) {
    // Leading digits of the first two characters count; no leading digit reads as 0.
    constexpr DateCase kCases[] = {
        {"", "fecha2"},           {"x", "fecha2"},          {"5-01-2026", "fecha1"},
        {"-5-01-2026", "fecha2"}, {" 5-01-2026", "fecha2"}, {"ab-cd-efgh", "fecha2"},
        {"7x", "fecha1"},         {"\xFF\xFE", "fecha2"},
    };
    for (const DateCase& c : kCases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(seasonArrowForDate(c.date), c.arrow);
    }
}

}  // namespace
}  // namespace nefelio::forecast
