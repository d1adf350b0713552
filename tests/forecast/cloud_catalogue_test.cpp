/*
 * Checks the cloud catalogue kClouds against fixed expectations: its six entries in order with
 * their photograph, key, arrow and display-name strings; the exact explanation texts and where
 * their blanks fall; and that every string decodes as UTF-8 to code points no higher than 0xFF. It
 * also checks through lookupForecast that only an exact cloud key finds a forecast. The tests read
 * only constant data and share no state, so they may run in any order.
 */
#include "forecast/cloud_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forecast/forecast_table.h"
#include "tests/forecast/utf8_text.h"

namespace nefelio::forecast {
namespace {

// One expected catalogue entry. kExpected is compared with kClouds by index, so a reordered
// catalogue fails even when every entry is present.
struct CatalogueRow {
    std::string_view photograph;
    std::string_view key;
    std::string_view arrow;
    std::string_view displayName;
};

// Catalogue order. The keys are not the control names, and "Cúmulos" is accented while
// its key "cumulus" is not.
constexpr CatalogueRow kExpected[] = {
    {"cirrosespe", "cirros", "punta1", "Cirros espesos"},
    {"altocumu", "altocumus", "punta2", "Alto-cúmulos"},
    {"altoestra", "altoestra", "punta3", "Alto-estratos"},
    {"cumus", "cumulus", "punta4", "Cúmulos"},
    {"estratocus", "estratocumus", "punta5", "Estrato-cúmulos"},
    {"nimbo", "nimbos", "punta6", "Nimbo-estratos"},
};

// The size is asserted first so the loop never indexes past either array, and SCOPED_TRACE names
// the photograph so a failing field shows which entry it belongs to.
TEST(CloudCatalogue, ListsTheSixKindsInOrder) {
    const auto catalogue = kClouds;
    ASSERT_EQ(catalogue.size(), std::size(kExpected));
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(kExpected[i].photograph);
        EXPECT_EQ(catalogue[i].photograph, kExpected[i].photograph);
        EXPECT_EQ(catalogue[i].key, kExpected[i].key);
        EXPECT_EQ(catalogue[i].arrow, kExpected[i].arrow);
        EXPECT_EQ(catalogue[i].displayName, kExpected[i].displayName);
    }
}

TEST(CloudCatalogue, KeysMatchExactlyAndCaseSensitively) {
    // The initial caption of `meteo`, photograph names that differ from their keys, and
    // keys changed in case, accent or padding find no forecast.
    for (const std::string_view key : {"testigo", "", "nimbo", "cirrosespe", "cumus", "Cirros",
                                       "CIRROS", "cúmulus", " cirros", "cirros ", "altocumulus"}) {
        SCOPED_TRACE(std::string("key \"") + std::string(key) + "\"");
        // Every wind index in range is tried, because a wind index past kWindLabels throws
        // std::out_of_range rather than giving an empty result. The zone stays "sur", so only the
        // key match varies here.
        for (std::size_t wind = 0; wind < kWindLabels.size(); ++wind) {
            EXPECT_FALSE(lookupForecast(wind, key, "sur").has_value());
        }
    }
}

// Expected layout of one explanation: its length counted in code points, so an accented letter
// counts once, and the single inner run of blanks with the word it follows.
struct ExplanationRow {
    std::string_view displayName;
    std::size_t characters;   // code points
    std::string_view before;  // the text just before the inner blank run, empty if none
    std::size_t blankRun;
};

// Matched to kClouds by index and checked against its display name. A blankRun of 0 means the text
// has no run of two or more blanks after its leading five.
constexpr ExplanationRow kExplanations[] = {
    {"Cirros espesos", 344, "mechones.", 36},
    {"Alto-cúmulos", 315, "onduladas.", 10},
    {"Alto-estratos", 315, "", 0},
    {"Cúmulos", 323, "", 0},
    {"Estrato-cúmulos", 321, "", 0},
    {"Nimbo-estratos", 333, "contínuas.", 52},
};

// Lengths of the runs of two or more blanks after the leading ones.
std::vector<std::size_t> innerBlankRuns(std::string_view text) {
    std::vector<std::size_t> runs;
    // Starting past the leading blanks keeps the indentation out of the result. For an empty or
    // all-blank text this gives npos, which is never below size(), so the loop does not run and
    // the result is empty.
    std::size_t i = text.find_first_not_of(' ');
    while (i < text.size()) {
        const std::size_t start = text.find(' ', i);
        if (start == std::string_view::npos) {
            break;
        }
        // A run that reaches the end of the text gives npos, which min clamps to size(). The
        // trailing run is still measured, and i = size() then ends the loop.
        const std::size_t end = std::min(text.find_first_not_of(' ', start), text.size());
        // Single blanks between words are skipped. For "     a  b c" the scan starts at 5, finds
        // the run from 6 to 8 and records 2, skips the lone blank at 9, then finds no more blanks
        // and returns {2}.
        if (end - start > 1) {
            runs.push_back(end - start);
        }
        i = end;
    }
    return runs;
}

TEST(CloudCatalogue, ExplanationsKeepTheirLengthAndBlanks) {
    const auto catalogue = kClouds;
    ASSERT_EQ(catalogue.size(), std::size(kExplanations));
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const ExplanationRow& row = kExplanations[i];
        SCOPED_TRACE(row.displayName);
        const std::string_view text = catalogue[i].explanation;
        ASSERT_EQ(catalogue[i].displayName, row.displayName);

        // decodeUtf8 gives no value for malformed input, and the assert then stops this entry
        // before the count is read.
        const auto points = testing::decodeUtf8(text);
        ASSERT_TRUE(points.has_value()) << "not well-formed UTF-8";
        EXPECT_EQ(points->size(), row.characters);

        // The first non-blank sits at index 5 only when the text opens with exactly five blanks,
        // neither four nor six.
        EXPECT_EQ(text.find_first_not_of(' '), 5u) << "must begin with exactly five blanks";
        EXPECT_NE(text.back(), ' ');

        // For "Cirros espesos" this must be exactly {36}. A second run, or the same run at another
        // length, fails the comparison.
        const std::vector<std::size_t> runs = innerBlankRuns(text);
        if (row.blankRun == 0) {
            EXPECT_TRUE(runs.empty());
        } else {
            EXPECT_EQ(runs, std::vector<std::size_t>{row.blankRun});
            const std::string run(row.blankRun, ' ');
            // Searching for the word joined to the full run checks both where the run is and that
            // it starts right after that word.
            EXPECT_NE(text.find(std::string(row.before) + run), std::string_view::npos)
                << "the run must follow \"" << row.before << "\"";
        }
    }
}

// The explanations as their author wrote them, slips included ("nive").
struct Explanation {
    std::string_view displayName;
    std::string_view text;
};
// clang-format off
constexpr Explanation kTexts[] = {
    {"Cirros espesos",
     "     Estas formaciones, se elevan por encima de los 5.000 metros; generalmente son de color blanco, con formas variadas, asemejando plumas o mechones.                                    Se reúnen a menudo formando cirro-estratos que producen a su vez halos que no enturbian el contorno del Sol o de la Luna. Raramente llegan a producir lluvias."},
    {"Alto-cúmulos",
     "     Forman una capa o 'borreguitos' de altura media (su base se encuentra por encima de los 2.500 mts.) compuesta de masas globulosas a menudo alineadas y onduladas.          Cuando la capa de nubes está oscura, son posibles los chubascos intermitentes, sobre todo cuando un cirro está por encima de un altocúmulo."},
    {"Alto-estratos",
     "     Son nubes planas o estriadas de altura media (su base se encuentra por encima de los 2.500 mts.), semejantes a los cirro-estratos espesos, pero más bajas y sin el fenómeno del halo. Una capa de altoestratos oscureciéndoles, pueden provocar lluvia o nive, de forma moderada, cuando un cirro se encuentra encima."},
    {"Cúmulos",
     "     Son nubes que presentan un desarrollo vertical y que pueden estar compuestas por mechones dispersos o por espesas concentraciones, que conllevan la formación de cúmulo-nimbos. Son capaces de originar fuertes tormentas cuando la cima alcanza la altura de los cirros. Suelen tener forma de cúpula con bases horizontales."},
    {"Estrato-cúmulos",
     "     Son nubes de base plana que se elevan a unas alturas entre los 1.000 y 1.500 mts., generalmente de color gris claro, con partes más obscuras. Aunque algunas veces pueden originarse chubascos o ligeras nevadas en las partes oscuras, cuando un alto-cúmulo domina un estrato-cúmulo, son más amenazadoras que peligrosas."},
    {"Nimbo-estratos",
     "     Son nubes bajas, oscuras y espesas. Algunas de las veces, sin forma alguna y con bordes recortados. Producen lluvias o nevadas contínuas.                                                    A menudo están acompañadas de nubes oscuras que surcan el cielo a muy baja altura, así como de nubes más elevadas que pasan desapercibidas."},
};
// clang-format on

TEST(CloudCatalogue, ExplanationsAreTheAuthorsCharacterForCharacter) {
    // Explanations are compared byte for byte, so every slip, accent and blank run in kTexts
    // counts. The display names are compared as well, so the two lists cannot fall out of step.
    ASSERT_EQ(std::size(kTexts), kClouds.size());
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        EXPECT_EQ(kClouds[i].displayName, kTexts[i].displayName);
        EXPECT_EQ(kClouds[i].explanation, kTexts[i].text) << kTexts[i].displayName;
    }
}

// Each code point of all five string fields must lie in 0..0xFF. Every text is therefore
// representable in Latin-1, even though it is stored as UTF-8.
TEST(CloudCatalogue, TextsStayWithinLatin1) {
    for (const CloudKind& cloud : kClouds) {
        for (const std::string_view text :
             {cloud.photograph, cloud.key, cloud.arrow, cloud.displayName, cloud.explanation}) {
            SCOPED_TRACE(text);
            const auto points = testing::decodeUtf8(text);
            ASSERT_TRUE(points.has_value()) << "not well-formed UTF-8";
            for (const char32_t point : *points) {
                EXPECT_LE(static_cast<unsigned long>(point), 0xFFul);
            }
        }
    }
}

}  // namespace
}  // namespace nefelio::forecast
