// The season rule: which of the two season arrows a wind click shows, from today's date.
// Every forecast is given for both seasons; the arrow only tells which text applies today.
#pragma once

#include <string_view>

namespace nefelio::forecast {

enum class Season {
    MayToOctober,     // label `mayo`, arrow `fecha1`, text in `respues1`
    NovemberToApril,  // label `noviembre`, arrow `fecha2`, text in `respues2`
};

// The season of a date given in the platform's fixed form "MM-DD-YYYY". The first two
// characters are read as the month (a leading zero is allowed): above 10 or below 5 is
// November to April, 5 to 10 is May to October. Only the leading digits of those two
// characters count ("5-01-2026" reads as 5); a text that does not begin with a digit,
// the empty text included, reads as 0 and so gives November to April.
Season seasonForDate(std::string_view date);

}  // namespace nefelio::forecast
