#include "forecast/season_rule.h"

#include <algorithm>

namespace nefelio::forecast {
namespace {

// The month as the first two characters of the date read as a number: their leading
// decimal digits, 0 when there are none. Never fails, whatever the text.
int monthOf(std::string_view date) {
    const std::string_view head = date.substr(0, std::min<std::size_t>(date.size(), 2));
    int month = 0;
    for (const char c : head) {
        if (c < '0' || c > '9') {
            break;
        }
        month = month * 10 + (c - '0');
    }
    return month;
}

}  // namespace

Season seasonForDate(std::string_view date) {
    const int month = monthOf(date);
    return (month > 10 || month < 5) ? Season::NovemberToApril : Season::MayToOctober;
}

}  // namespace nefelio::forecast
