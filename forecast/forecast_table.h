// The forecast table, the program's knowledge: for each wind direction and cloud kind,
// the forecast for the next 12 to 36 hours as a May-to-October text and a
// November-to-April text, in a general row (the north, and every request for which no
// southern zone was chosen) and a south row. Also the lookup that the wind click runs.
//
// Texts are UTF-8 and shown character for character; each begins with one blank and
// most end with one, which pads them inside their labels.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace nefelio::forecast {

// The wind-direction labels of the main window, left to right: the wind index of the
// table is a position in this list.
inline constexpr std::array<std::string_view, 8> kWindLabels{
    "norte", "noreste", "este", "sureste", "sur", "suroeste", "oeste", "noroeste"};

// Zone keys held by `zona`. Only the exact south key selects the south row; any other
// value (the north key, the initial "testigo2") counts as the north.
inline constexpr std::string_view kNorthZoneKey = "norte";
inline constexpr std::string_view kSouthZoneKey = "sur";

// The two texts of one cell: `mayToOctober` goes into `respues1`, `novemberToApril`
// into `respues2`.
struct ForecastPair {
    std::string_view mayToOctober;
    std::string_view novemberToApril;

    friend constexpr bool operator==(const ForecastPair&, const ForecastPair&) = default;
};

enum class Row { General, South };

// One cell of the table; `windIndex` 0..7 in kWindLabels order, `cloudIndex` 0..5 in
// cloud catalogue order. Throws std::out_of_range for an index beyond those.
ForecastPair forecastCell(std::size_t windIndex, std::size_t cloudIndex, Row row);

// The lookup of a wind click, given the captions of `meteo` and `zona`. Two passes over
// the cloud kinds in catalogue order: the first takes the general row of the kind whose
// key equals `meteo`, the second the south row of that kind when `zona` is exactly "sur";
// the south row, written last, wins. None when `meteo` holds no cloud key, in which case
// `respues1` and `respues2` keep their captions. Throws std::out_of_range for a wind
// index beyond 7.
std::optional<ForecastPair> lookupForecast(std::size_t windIndex, std::string_view meteo,
                                           std::string_view zona);

}  // namespace nefelio::forecast
