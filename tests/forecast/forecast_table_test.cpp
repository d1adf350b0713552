/*
 * Checks the wind-by-cloud forecast table through forecastCell, which takes a wind index, a cloud
 * index and a Row, and lookupForecast, which takes a wind index, a cloud key and a zone string.
 * kTable spells out the expected pair of texts for every cell and row. windIndex and cloudIndex
 * turn its names into the indices the functions take, so a failure reports a readable wind and
 * cloud. Further tests count the texts, pin where their blanks sit, and check the range errors.
 * They also show that lookupForecast picks the South row only for the exact zone "sur" and gives
 * no value for an unknown cloud key.
 */
#include "forecast/forecast_table.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forecast/cloud_catalogue.h"
#include "tests/forecast/utf8_text.h"

namespace nefelio::forecast {

// Shows the texts with their blanks when an expectation fails.
void PrintTo(const ForecastPair& pair, std::ostream* os) {
    *os << "{\"" << pair.mayToOctober << "\", \"" << pair.novemberToApril << "\"}";
}

namespace {

// Both rows, so each cell is checked in its General and its South form.
constexpr Row kRows[] = {Row::General, Row::South};

// Positions of a wind label and a cloud key, so that cases read by name.
template <class List, class Name>
std::size_t indexOf(const List& list, std::string_view name, Name nameOf) {
    for (std::size_t i = 0; i < std::size(list); ++i) {
        // The first element with that name wins, and the comparison is exact, with no change of
        // case or trimming.
        if (nameOf(list[i]) == name) {
            return i;
        }
    }
    // An unknown name throws instead of giving an index. A misspelt wind or cloud in the test data
    // therefore fails its test with an exception rather than reading a wrong or out-of-range cell.
    throw std::invalid_argument("no such name: " + std::string(name));
}
std::size_t windIndex(std::string_view label) {
    return indexOf(kWindLabels, label, [](std::string_view l) { return l; });
}
std::size_t cloudIndex(std::string_view key) {
    // Clouds are found by key, not by display name or photograph, since the key is what
    // lookupForecast matches.
    return indexOf(kClouds, key, [](const CloudKind& c) { return c.key; });
}

// The whole table as the forecast's authors wrote it, blanks and slips included
// ("decfrecientes", "Nuebes", "ecreciente"): wind, cloud key, general row, south row.
struct Cell {
    std::string_view wind;
    std::string_view cloud;
    ForecastPair general;
    ForecastPair south;
};
// clang-format off
constexpr Cell kTable[] = {
    {"norte", "cirros", {" Bueno y fresco ", " Bueno y más frío "}, {" Despeje y más fresco ", " Despejado/ventoso "}},
    {"norte", "altocumus", {" Lento despeje/Fresco ", " Lento despeje/Más frío "}, {" Despeje/a menudo, fresco ", " Despeje/+Frio/Viento "}},
    {"norte", "altoestra", {" Lento despeje/+Fresco ", " Lento despeje/Más frío "}, {" Despeje a bueno ", " Nubes decfrecientes "}},
    {"norte", "cumulus", {" Lluvias dispersas ", " Nubes decrecientes/Más frío "}, {" Despeje a bueno ", " Despeje/Frío/Viento "}},
    {"norte", "estratocumus", {" Despeje y más fresco ", " Nuboso decreciente/Más frío "}, {" Despeje a bueno ", " Despeje/+Frío "}},
    {"norte", "nimbos", {" Despeje y más fresco ", " Chubascos decr./Lento despeje "}, {" Despejado y más fresco ", " Lluvia/Lento despeje "}},
    {"noreste", "cirros", {" Nubes crecientes ", " Despejado y más frío "}, {" Nubes elevadas ", " Despejado/Ventoso "}},
    {"noreste", "altocumus", {" Nubes decrecientes ", " Nuboso continuado "}, {" Nubes decrec./a menudo, calor", " Nuboso continuado "}},
    {"noreste", "altoestra", {" Nubes decrecientes ", " Nuboso continuado "}, {" Despeje/a menudo cálido", " Nubes decrecientes "}},
    {"noreste", "cumulus", {" Lluvias dispersas ", " Nubes decrecientes/Más frío "}, {" Despeje a bueno ", " Despeje/Frío/Viento "}},
    {"noreste", "estratocumus", {" Despeje a bueno ", " Nuboso decreciente/Más frío "}, {" Despeje a bueno ", " Lento despeje/+Frío "}},
    {"noreste", "nimbos", {" Chubascos decr./Despeje ", " Lluvia-nieve crec./Viento "}, {" Chubascos decrec./Despeje ", " Lluvia/Viento/Lento despeje"}},
    {"este", "cirros", {" Nubes crecientes ", " Más nuboso/Chubascos irreg. "}, {" Nubes elevadas/a menudo, calor ", " Nubes elevadas/Despeje "}},
    {"este", "altocumus", {" Nubes elevadas continuas ", " Nuboso continuado "}, {" Nubes elevadas/a menudo, calor ", " Más nuboso "}},
    {"este", "altoestra", {" Nubes elevadas continuadas ", " Nuboso continuado "}, {" Despeje/a menudo cálido ", " Chubascos irreg./Lento despeje "}},
    {"este", "cumulus", {" Chubascos probables ", " Chubascos aislados "}, {" Lluvias dispersas posibles ", " Chubascos prob./Despeje rápido "}},
    {"este", "estratocumus", {" Despeje a bueno ", " Nuboso continuado "}, {" Despeje a bueno ", " Nuboso/Chubascos irreg. "}},
    {"este", "nimbos", {" Chubascos decr./Lento despeje ", " Lluvia-nieve crec./Viento "}, {" Chubascos decrec./lento despeje ", " Lluvia y chubascos "}},
    {"sureste", "cirros", {" Nuboso y más calor ", " Más nuboso/Chubascos irreg. "}, {" Nubes elevadas/a menudo, calor ", " Nuebes elevadas/despeje "}},
    {"sureste", "altocumus", {" Posib. lluvias débiles/+Calor ", " Prob. lluvia-nieve-viento "}, {" Nubes elevadas/a menudo, calor ", " Lluvia probable/ráfagas "}},
    {"sureste", "altoestra", {" Posib. lluvias débiles/+Calor ", " Prob. lluvia-nieve-viento "}, {" Despeje/a menudo cálido ", " +Nubes/Lluvia probable "}},
    {"sureste", "cumulus", {" Chubascos prob./+Calor ", " Chubascos aislados/+Cálido "}, {" Tormentas probables ", " Lluvia abundante/Viento "}},
    {"sureste", "estratocumus", {" Nuboso continuado ", " Lluvia-nieve/Ráfagas "}, {" Nuboso continuado ", " Nuboso/Chubascos irreg. "}},
    {"sureste", "nimbos", {" Chubascos intermit./+Calor ", " Lluvia-nieve crec./Viento "}, {" Chubascos interm./+Calor ", " Lluvia/Despeje lento/Cálido "}},
    {"sur", "cirros", {" Nuboso y más calor ", " Más nuboso/Chubascos irreg. "}, {" Nubes elevadas/+ Calor ", " +Nuboso/algunos chubascos "}},
    {"sur", "altocumus", {" Posib. lluvias débiles/+Calor ", " Prob. lluvia-nieve-viento "}, {" Posib. lluvias lig./+Calor ", " Lluvia probable/ráfagas "}},
    {"sur", "altoestra", {" Posib. lluvias débiles/+Calor ", " Prob. lluvia-nieve-viento "}, {" Nubes elevadas/+Calor ", " Lluvia/Viento y Chubascos "}},
    {"sur", "cumulus", {" Chubascos prob./+Calor ", " Chubascos aislados/+Cálido "}, {" Tormentas probables ", " Nuboso/Chubascos irreg. "}},
    {"sur", "estratocumus", {" Nuboso continuado ", " Lluvia/Nieve/+Suave"}, {" Nuboso continuado ", " Nuboso/Chubascos irreg. "}},
    {"sur", "nimbos", {" Chubascos intermit./+Calor ", " Lluvia-nieve crec./Viento "}, {" Chubascos Interm./+Calor ", " Lluvia/despeje lento "}},
    {"suroeste", "cirros", {" Nuboso y más calor ", " Más nuboso/Más cálido "}, {" Nubes elevadas continuas ", " Despeje a bueno "}},
    {"suroeste", "altocumus", {" Nuboso/Chubascos dispersos ", " Posib. chubascos/Lluvia-nieve "}, {" Nuboso/Lluvias dispersas ", " Nuboso/Pocos cambios "}},
    {"suroeste", "altoestra", {" Nuboso/Lluvias dispersas ", " Posib. chubascos. Lluvia-nieve "}, {" Nubes elevadas contínuas ", " Nubes elevadas contínuas "}},
    {"suroeste", "cumulus", {" Lluvias dispersas ", " Chubascos aislados "}, {" Lluvias dispersas posibles ", " Nuboso/Chubascos irreg. "}},
    {"suroeste", "estratocumus", {" Nuboso continuado ", " Lluvia-Nieve ligera irregular "}, {" Nuboso continuado ", " Nuboso/Chubascos irreg. "}},
    {"suroeste", "nimbos", {" Chubascos intermitentes ", " Lluvia-nieve crec./Viento "}, {" Chubascos interm/+Calor", " Lluvia/despeje muy lento "}},
    {"oeste", "cirros", {" Despeje a bueno ", " Nubes crecientes "}, {" Despeje a bueno ", " Despeje a bueno "}},
    {"oeste", "altocumus", {" Nubes elevadas continuadas ", " Lento despeje/+Suave "}, {" Nubes elevadas contínuas ", " Despeje lento/+Cálido "}},
    {"oeste", "altoestra", {" Lento despeje ", " Lento despeje/+Más suave "}, {" Despeje a bueno ", " Nubes elevadas contínuas "}},
    {"oeste", "cumulus", {" Lluvias aisladas ", " Lento despeje "}, {" Nuboso ecreciente ", " Despeje/Viento "}},
    {"oeste", "estratocumus", {" Lento despeje ", " Nuboso continuado "}, {" Lento despeje ", " Nubes decrecientes "}},
    {"oeste", "nimbos", {" Chubascos decrec./Lento despeje ", " Chubascos decrec./Lento despeje "}, {" Chubascos decrec./Lento despeje ", " Chubascos/Lento despeje "}},
    {"noroeste", "cirros", {" Bueno y fresco ", " Despeje a bueno "}, {" Bueno/a menudo, fresco ", " Despeje a bueno "}},
    {"noroeste", "altocumus", {" Despeje/Fresco/Viento ", " Despeje/+Frio/Viento "}, {" Despeje/Fresco/Viento ", " Despeje/+Frio/Viento "}},
    {"noroeste", "altoestra", {" Despeje/Fresco/Viento ", " Despeje/+Frio/Viento "}, {" Despeje a bueno ", " Nubes elevadas contínuas "}},
    {"noroeste", "cumulus", {" Lento despeje/+Fresco ", " Despeje/Frío/Viento "}, {" Despeje a bueno ", " Despeje/Frio/Viento "}},
    {"noroeste", "estratocumus", {" Despeje y más fresco ", " Nubes decrecientes/Más frío "}, {" Lento despeje/+Fresco ", " Nubes decrecientes/Viento "}},
    {"noroeste", "nimbos", {" Despeje y más fresco ", " Chubascos decrec./Lento despeje "}, {" Despejado y más fresco ", " Chubascos/Lento despeje "}},
};
// clang-format on

TEST(ForecastTable, EveryCellHoldsItsTextsCharacterForCharacter) {
    // kWindLabels.size() times kClouds.size() is 8 times 6, or 48 entries. This equal count is
    // what ties kTable to the full table.
    ASSERT_EQ(std::size(kTable), kWindLabels.size() * kClouds.size());
    for (const Cell& cell : kTable) {
        SCOPED_TRACE(std::string(cell.wind) + " / " + std::string(cell.cloud));
        // The wind index is found once and used for both rows. The cloud index is found per call.
        const std::size_t w = windIndex(cell.wind);
        EXPECT_EQ(forecastCell(w, cloudIndex(cell.cloud), Row::General), cell.general);
        EXPECT_EQ(forecastCell(w, cloudIndex(cell.cloud), Row::South), cell.south);
    }
}

// 8 winds × 6 clouds × 2 rows × 2 seasons gives 192 texts, and the set keeps the distinct ones.
// Texts repeat across cells; " Despeje a bueno ", for one, appears in several.
TEST(ForecastTable, Holds93DifferentTextsEachStartingWithOneBlank) {
    std::set<std::string_view> texts;
    // Counts every text visited, so the test confirms the full 192-text walk separately from the
    // distinct count.
    std::size_t cells = 0;
    for (std::size_t w = 0; w < kWindLabels.size(); ++w) {
        for (std::size_t c = 0; c < kClouds.size(); ++c) {
            for (const Row row : kRows) {
                const ForecastPair pair = forecastCell(w, c, row);
                for (const std::string_view text : {pair.mayToOctober, pair.novemberToApril}) {
                    SCOPED_TRACE(std::string(kWindLabels[w]) + " / " + std::string(kClouds[c].key) +
                                 ": \"" + std::string(text) + "\"");
                    ++cells;
                    texts.insert(text);
                    // A length of at least 2 together with the first non-blank at index 1 means
                    // exactly one leading blank followed by text. An all-blank text gives npos and
                    // fails.
                    ASSERT_GE(text.size(), 2u);
                    EXPECT_EQ(text.find_first_not_of(' '), 1u);
                    // One trailing blank is allowed and two are not. The next test settles which
                    // texts have no trailing blank at all.
                    EXPECT_FALSE(text.ends_with("  "));
                    const auto points = testing::decodeUtf8(text);
                    ASSERT_TRUE(points.has_value()) << "not well-formed UTF-8";
                    // The same 0xFF bound that the catalogue texts keep.
                    for (const char32_t point : *points) {
                        EXPECT_LE(static_cast<unsigned long>(point), 0xFFul);
                    }
                }
            }
        }
    }
    EXPECT_EQ(cells, 192u);
    EXPECT_EQ(texts.size(), 93u);
}

// Texts are gathered into a set, so this settles which distinct texts end without a blank, not how
// many cells use them. With the previous test, every other text ends in exactly one blank.
TEST(ForecastTable, OnlyFiveTextsLackTheTrailingBlank) {
    const std::set<std::string_view> expected{
        " Nubes decrec./a menudo, calor", " Despeje/a menudo cálido",
        " Lluvia/Viento/Lento despeje",   " Lluvia/Nieve/+Suave",
        " Chubascos interm/+Calor",
    };
    std::set<std::string_view> found;
    for (std::size_t w = 0; w < kWindLabels.size(); ++w) {
        for (std::size_t c = 0; c < kClouds.size(); ++c) {
            for (const Row row : kRows) {
                const ForecastPair pair = forecastCell(w, c, row);
                for (const std::string_view text : {pair.mayToOctober, pair.novemberToApril}) {
                    if (!text.ends_with(' ')) {
                        found.insert(text);
                    }
                }
            }
        }
    }
    EXPECT_EQ(found, expected);
}

// Index 8 is one past the last wind and 6 one past the last cloud, and each throws
// std::out_of_range. The last line shows an out-of-range wind still throws when the key is unknown
// and the zone is not "sur", so an unknown key does not hide a bad wind.
TEST(ForecastTable, RejectsIndicesBeyondTheTable) {
    EXPECT_THROW(forecastCell(8, 0, Row::General), std::out_of_range);
    EXPECT_THROW(forecastCell(0, 6, Row::South), std::out_of_range);
    EXPECT_THROW(lookupForecast(8, "cirros", "sur"), std::out_of_range);
    EXPECT_THROW(lookupForecast(8, "testigo", "testigo2"), std::out_of_range);
}

// A sample cell, shaped like Cell, checked both by index and through lookupForecast.
struct SampleCell {
    std::string_view wind;
    std::string_view cloud;
    ForecastPair general;
    ForecastPair south;
};

// At least one cell per wind; neighbouring cells differ, so a shifted row, column or block
// shows, and the texts without a trailing blank are among them.
const SampleCell kSamples[] = {
    {"norte",
     "cirros",
     {" Bueno y fresco ", " Bueno y más frío "},
     {" Despeje y más fresco ", " Despejado/ventoso "}},
    {"norte",
     "altoestra",
     {" Lento despeje/+Fresco ", " Lento despeje/Más frío "},
     {" Despeje a bueno ", " Nubes decfrecientes "}},
    {"noreste",
     "altocumus",
     {" Nubes decrecientes ", " Nuboso continuado "},
     {" Nubes decrec./a menudo, calor", " Nuboso continuado "}},
    {"noreste",
     "altoestra",
     {" Nubes decrecientes ", " Nuboso continuado "},
     {" Despeje/a menudo cálido", " Nubes decrecientes "}},
    {"noreste",
     "nimbos",
     {" Chubascos decr./Despeje ", " Lluvia-nieve crec./Viento "},
     {" Chubascos decrec./Despeje ", " Lluvia/Viento/Lento despeje"}},
    {"este",
     "altoestra",
     {" Nubes elevadas continuadas ", " Nuboso continuado "},
     {" Despeje/a menudo cálido ", " Chubascos irreg./Lento despeje "}},
    {"este",
     "cumulus",
     {" Chubascos probables ", " Chubascos aislados "},
     {" Lluvias dispersas posibles ", " Chubascos prob./Despeje rápido "}},
    {"sureste",
     "cirros",
     {" Nuboso y más calor ", " Más nuboso/Chubascos irreg. "},
     {" Nubes elevadas/a menudo, calor ", " Nuebes elevadas/despeje "}},
    {"sureste",
     "nimbos",
     {" Chubascos intermit./+Calor ", " Lluvia-nieve crec./Viento "},
     {" Chubascos interm./+Calor ", " Lluvia/Despeje lento/Cálido "}},
    {"sur",
     "estratocumus",
     {" Nuboso continuado ", " Lluvia/Nieve/+Suave"},
     {" Nuboso continuado ", " Nuboso/Chubascos irreg. "}},
    {"sur",
     "nimbos",
     {" Chubascos intermit./+Calor ", " Lluvia-nieve crec./Viento "},
     {" Chubascos Interm./+Calor ", " Lluvia/despeje lento "}},
    {"suroeste",
     "altoestra",
     {" Nuboso/Lluvias dispersas ", " Posib. chubascos. Lluvia-nieve "},
     {" Nubes elevadas contínuas ", " Nubes elevadas contínuas "}},
    {"suroeste",
     "nimbos",
     {" Chubascos intermitentes ", " Lluvia-nieve crec./Viento "},
     {" Chubascos interm/+Calor", " Lluvia/despeje muy lento "}},
    {"oeste",
     "cirros",
     {" Despeje a bueno ", " Nubes crecientes "},
     {" Despeje a bueno ", " Despeje a bueno "}},
    {"oeste",
     "cumulus",
     {" Lluvias aisladas ", " Lento despeje "},
     {" Nuboso ecreciente ", " Despeje/Viento "}},
    {"noroeste",
     "cumulus",
     {" Lento despeje/+Fresco ", " Despeje/Frío/Viento "},
     {" Despeje a bueno ", " Despeje/Frio/Viento "}},
    {"noroeste",
     "nimbos",
     {" Despeje y más fresco ", " Chubascos decrec./Lento despeje "},
     {" Despejado y más fresco ", " Chubascos/Lento despeje "}},
};

// Each sample is looked up with two zones other than "sur", which must give the General pair, and
// with "sur", which must give the South pair. Comparing the returned optional with a pair passes
// only when a value is present and equal.
TEST(ForecastTable, SampleCellsFromEveryWind) {
    std::set<std::string_view> windsSeen;
    for (const SampleCell& cell : kSamples) {
        SCOPED_TRACE(std::string(cell.wind) + " / " + std::string(cell.cloud));
        windsSeen.insert(cell.wind);
        const std::size_t w = windIndex(cell.wind);
        const std::size_t c = cloudIndex(cell.cloud);
        EXPECT_EQ(forecastCell(w, c, Row::General), cell.general);
        EXPECT_EQ(forecastCell(w, c, Row::South), cell.south);
        EXPECT_EQ(lookupForecast(w, cell.cloud, "testigo2"), cell.general);
        EXPECT_EQ(lookupForecast(w, cell.cloud, "norte"), cell.general);
        EXPECT_EQ(lookupForecast(w, cell.cloud, "sur"), cell.south);
    }
    // windIndex throws on an unknown wind, so every name in windsSeen is a real label. Reaching
    // the size of kWindLabels therefore means each wind has at least one sample.
    EXPECT_EQ(windsSeen.size(), kWindLabels.size());
}

// This cell holds the same pair in both rows, so a lookup here cannot show which row was chosen.
// Cells such as oeste/cirros show that instead.
TEST(ForecastTable, NoroesteAltocumusIsTheSameInBothRows) {
    const std::size_t w = windIndex("noroeste");
    const std::size_t c = cloudIndex("altocumus");
    const ForecastPair expected{" Despeje/Fresco/Viento ", " Despeje/+Frio/Viento "};
    EXPECT_EQ(forecastCell(w, c, Row::General), expected);
    EXPECT_EQ(forecastCell(w, c, Row::South), expected);
}

// The two rows share the May-to-October text here and differ only in November-to-April: " Nubes
// crecientes " in General, " Despeje a bueno " in South.
TEST(ForecastLookup, OesteCirrosBeforeAndAfterChoosingTheSouth) {
    const std::size_t oeste = windIndex("oeste");
    EXPECT_EQ(lookupForecast(oeste, "cirros", "testigo2"),
              (ForecastPair{" Despeje a bueno ", " Nubes crecientes "}));
    EXPECT_EQ(lookupForecast(oeste, "cirros", "sur"),
              (ForecastPair{" Despeje a bueno ", " Despeje a bueno "}));
}

// Each cell is checked with "sur" against Row::South and with nine other zones against
// Row::General. Zones that differ from "sur" only by case, padding, a shorter prefix or a longer
// word show that the match is exact.
TEST(ForecastLookup, OnlyExactlySurSelectsTheSouthRow) {
    // Every cell, so that the lookup is seen to address the same cell in both passes.
    for (std::size_t w = 0; w < kWindLabels.size(); ++w) {
        for (std::size_t c = 0; c < kClouds.size(); ++c) {
            const std::string_view key = kClouds[c].key;
            SCOPED_TRACE(std::string(kWindLabels[w]) + " / " + std::string(key));
            EXPECT_EQ(lookupForecast(w, key, "sur"), forecastCell(w, c, Row::South));
            for (const std::string_view zona :
                 {"norte", "testigo2", "", "Sur", "SUR", "sur ", " sur", "su", "sureste"}) {
                SCOPED_TRACE(std::string("zona \"") + std::string(zona) + "\"");
                EXPECT_EQ(lookupForecast(w, key, zona), forecastCell(w, c, Row::General));
            }
        }
    }
}

// None of these meteo strings is a cloud key. Each must give std::nullopt for every wind in range
// and for every zone tried, including "sur", so the zone never turns an unknown key into a result.
TEST(ForecastLookup, WritesNothingWhenMeteoHoldsNoCloudKey) {
    // The initial caption, photograph names, keys in other case or padded, and other texts.
    for (const std::string_view meteo :
         {"testigo", "nimbo", "cirrosespe", "Cirros", "cirros ", " cirros", "", "sur"}) {
        for (std::size_t w = 0; w < kWindLabels.size(); ++w) {
            for (const std::string_view zona : {"testigo2", "norte", "sur"}) {
                SCOPED_TRACE(std::string("meteo \"") + std::string(meteo) + "\", wind " +
                             std::string(kWindLabels[w]) + ", zona " + std::string(zona));
                EXPECT_EQ(lookupForecast(w, meteo, zona), std::nullopt);
            }
        }
    }
}

}  // namespace
}  // namespace nefelio::forecast
