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

constexpr Row kRows[] = {Row::General, Row::South};

// Positions of a wind label and a cloud key, so that cases read by name.
template <class List, class Name>
std::size_t indexOf(const List& list, std::string_view name, Name nameOf) {
    for (std::size_t i = 0; i < std::size(list); ++i) {
        if (nameOf(list[i]) == name) {
            return i;
        }
    }
    throw std::invalid_argument("no such name: " + std::string(name));
}
std::size_t windIndex(std::string_view label) {
    return indexOf(kWindLabels, label, [](std::string_view l) { return l; });
}
std::size_t cloudIndex(std::string_view key) {
    return indexOf(kClouds, key, [](const CloudKind& c) { return c.key; });
}

TEST(ForecastTable, Holds93DifferentTextsEachStartingWithOneBlank) {
    std::set<std::string_view> texts;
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
                    ASSERT_GE(text.size(), 2u);
                    EXPECT_EQ(text.find_first_not_of(' '), 1u);
                    EXPECT_FALSE(text.ends_with("  "));
                    const auto points = testing::decodeUtf8(text);
                    ASSERT_TRUE(points.has_value()) << "not well-formed UTF-8";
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

TEST(ForecastTable, RejectsIndicesBeyondTheTable) {
    EXPECT_THROW(forecastCell(8, 0, Row::General), std::out_of_range);
    EXPECT_THROW(forecastCell(0, 6, Row::South), std::out_of_range);
    EXPECT_THROW(lookupForecast(8, "cirros", "sur"), std::out_of_range);
    EXPECT_THROW(lookupForecast(8, "testigo", "testigo2"), std::out_of_range);
}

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
    EXPECT_EQ(windsSeen.size(), kWindLabels.size());
}

TEST(ForecastTable, NoroesteAltocumusIsTheSameInBothRows) {
    const std::size_t w = windIndex("noroeste");
    const std::size_t c = cloudIndex("altocumus");
    const ForecastPair expected{" Despeje/Fresco/Viento ", " Despeje/+Frio/Viento "};
    EXPECT_EQ(forecastCell(w, c, Row::General), expected);
    EXPECT_EQ(forecastCell(w, c, Row::South), expected);
}

TEST(ForecastLookup, OesteCirrosBeforeAndAfterChoosingTheSouth) {
    const std::size_t oeste = windIndex("oeste");
    EXPECT_EQ(lookupForecast(oeste, "cirros", "testigo2"),
              (ForecastPair{" Despeje a bueno ", " Nubes crecientes "}));
    EXPECT_EQ(lookupForecast(oeste, "cirros", "sur"),
              (ForecastPair{" Despeje a bueno ", " Despeje a bueno "}));
}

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
