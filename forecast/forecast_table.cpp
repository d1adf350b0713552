// The forecast table laid out one block per wind, in window order. Each line holds the
// cloud key, then the general row and the south row, each as
// {May to October, November to April}.
#include "forecast/forecast_table.h"

#include <stdexcept>
#include <string>

#include "forecast/cloud_catalogue.h"

namespace nefelio::forecast {
namespace {

// One cloud's line in a wind block. Lookups address lines by position, so cloudKey is read only by
// the compile-time order check below.
struct TableLine {
    std::string_view cloudKey;
    // The row for the north and for every zona other than exactly "sur".
    ForecastPair general;
    ForecastPair south;
};

// One wind's block. Like cloudKey, windLabel serves only the order check. The lines array has one
// slot per catalogue entry: an extra line fails to compile, and a missing one is value-initialised
// with an empty key, which the check then rejects.
struct WindBlock {
    std::string_view windLabel;
    std::array<TableLine, kClouds.size()> lines;
};

// clang-format off
constexpr std::array<WindBlock, kWindLabels.size()> kTable{{
    // Wind 1 of 8: `norte`, caption " Norte ".
    {"norte",
     {{
         {"cirros", {" Bueno y fresco ", " Bueno y más frío "},
          {" Despeje y más fresco ", " Despejado/ventoso "}},
         {"altocumus", {" Lento despeje/Fresco ", " Lento despeje/Más frío "},
          {" Despeje/a menudo, fresco ", " Despeje/+Frio/Viento "}},
         {"altoestra", {" Lento despeje/+Fresco ", " Lento despeje/Más frío "},
          {" Despeje a bueno ", " Nubes decfrecientes "}},
         {"cumulus", {" Lluvias dispersas ", " Nubes decrecientes/Más frío "},
          {" Despeje a bueno ", " Despeje/Frío/Viento "}},
         {"estratocumus", {" Despeje y más fresco ", " Nuboso decreciente/Más frío "},
          {" Despeje a bueno ", " Despeje/+Frío "}},
         {"nimbos", {" Despeje y más fresco ", " Chubascos decr./Lento despeje "},
          {" Despejado y más fresco ", " Lluvia/Lento despeje "}},
     }}},
    // Wind 2 of 8: `noreste`, caption " Noreste ".
    {"noreste",
     {{
         {"cirros", {" Nubes crecientes ", " Despejado y más frío "},
          {" Nubes elevadas ", " Despejado/Ventoso "}},
         {"altocumus", {" Nubes decrecientes ", " Nuboso continuado "},
          {" Nubes decrec./a menudo, calor", " Nuboso continuado "}},
         {"altoestra", {" Nubes decrecientes ", " Nuboso continuado "},
          {" Despeje/a menudo cálido", " Nubes decrecientes "}},
         {"cumulus", {" Lluvias dispersas ", " Nubes decrecientes/Más frío "},
          {" Despeje a bueno ", " Despeje/Frío/Viento "}},
         {"estratocumus", {" Despeje a bueno ", " Nuboso decreciente/Más frío "},
          {" Despeje a bueno ", " Lento despeje/+Frío "}},
         {"nimbos", {" Chubascos decr./Despeje ", " Lluvia-nieve crec./Viento "},
          {" Chubascos decrec./Despeje ", " Lluvia/Viento/Lento despeje"}},
     }}},
    // Wind 3 of 8: `este`, caption " Este ".
    {"este",
     {{
         {"cirros", {" Nubes crecientes ", " Más nuboso/Chubascos irreg. "},
          {" Nubes elevadas/a menudo, calor ", " Nubes elevadas/Despeje "}},
         {"altocumus", {" Nubes elevadas continuas ", " Nuboso continuado "},
          {" Nubes elevadas/a menudo, calor ", " Más nuboso "}},
         {"altoestra", {" Nubes elevadas continuadas ", " Nuboso continuado "},
          {" Despeje/a menudo cálido ", " Chubascos irreg./Lento despeje "}},
         {"cumulus", {" Chubascos probables ", " Chubascos aislados "},
          {" Lluvias dispersas posibles ", " Chubascos prob./Despeje rápido "}},
         {"estratocumus", {" Despeje a bueno ", " Nuboso continuado "},
          {" Despeje a bueno ", " Nuboso/Chubascos irreg. "}},
         {"nimbos", {" Chubascos decr./Lento despeje ", " Lluvia-nieve crec./Viento "},
          {" Chubascos decrec./lento despeje ", " Lluvia y chubascos "}},
     }}},
    // Wind 4 of 8: `sureste`, caption " Sureste ".
    {"sureste",
     {{
         {"cirros", {" Nuboso y más calor ", " Más nuboso/Chubascos irreg. "},
          {" Nubes elevadas/a menudo, calor ", " Nuebes elevadas/despeje "}},
         {"altocumus", {" Posib. lluvias débiles/+Calor ", " Prob. lluvia-nieve-viento "},
          {" Nubes elevadas/a menudo, calor ", " Lluvia probable/ráfagas "}},
         {"altoestra", {" Posib. lluvias débiles/+Calor ", " Prob. lluvia-nieve-viento "},
          {" Despeje/a menudo cálido ", " +Nubes/Lluvia probable "}},
         {"cumulus", {" Chubascos prob./+Calor ", " Chubascos aislados/+Cálido "},
          {" Tormentas probables ", " Lluvia abundante/Viento "}},
         {"estratocumus", {" Nuboso continuado ", " Lluvia-nieve/Ráfagas "},
          {" Nuboso continuado ", " Nuboso/Chubascos irreg. "}},
         {"nimbos", {" Chubascos intermit./+Calor ", " Lluvia-nieve crec./Viento "},
          {" Chubascos interm./+Calor ", " Lluvia/Despeje lento/Cálido "}},
     }}},
    // Wind 5 of 8: `sur`, caption " Sur ".
    {"sur",
     {{
         {"cirros", {" Nuboso y más calor ", " Más nuboso/Chubascos irreg. "},
          {" Nubes elevadas/+ Calor ", " +Nuboso/algunos chubascos "}},
         {"altocumus", {" Posib. lluvias débiles/+Calor ", " Prob. lluvia-nieve-viento "},
          {" Posib. lluvias lig./+Calor ", " Lluvia probable/ráfagas "}},
         {"altoestra", {" Posib. lluvias débiles/+Calor ", " Prob. lluvia-nieve-viento "},
          {" Nubes elevadas/+Calor ", " Lluvia/Viento y Chubascos "}},
         {"cumulus", {" Chubascos prob./+Calor ", " Chubascos aislados/+Cálido "},
          {" Tormentas probables ", " Nuboso/Chubascos irreg. "}},
         {"estratocumus", {" Nuboso continuado ", " Lluvia/Nieve/+Suave"},
          {" Nuboso continuado ", " Nuboso/Chubascos irreg. "}},
         {"nimbos", {" Chubascos intermit./+Calor ", " Lluvia-nieve crec./Viento "},
          {" Chubascos Interm./+Calor ", " Lluvia/despeje lento "}},
     }}},
    // Wind 6 of 8: `suroeste`, caption " Suroeste  ".
    {"suroeste",
     {{
         {"cirros", {" Nuboso y más calor ", " Más nuboso/Más cálido "},
          {" Nubes elevadas continuas ", " Despeje a bueno "}},
         {"altocumus", {" Nuboso/Chubascos dispersos ", " Posib. chubascos/Lluvia-nieve "},
          {" Nuboso/Lluvias dispersas ", " Nuboso/Pocos cambios "}},
         {"altoestra", {" Nuboso/Lluvias dispersas ", " Posib. chubascos. Lluvia-nieve "},
          {" Nubes elevadas contínuas ", " Nubes elevadas contínuas "}},
         {"cumulus", {" Lluvias dispersas ", " Chubascos aislados "},
          {" Lluvias dispersas posibles ", " Nuboso/Chubascos irreg. "}},
         {"estratocumus", {" Nuboso continuado ", " Lluvia-Nieve ligera irregular "},
          {" Nuboso continuado ", " Nuboso/Chubascos irreg. "}},
         {"nimbos", {" Chubascos intermitentes ", " Lluvia-nieve crec./Viento "},
          {" Chubascos interm/+Calor", " Lluvia/despeje muy lento "}},
     }}},
    // Wind 7 of 8: `oeste`, caption " Oeste ".
    {"oeste",
     {{
         {"cirros", {" Despeje a bueno ", " Nubes crecientes "},
          {" Despeje a bueno ", " Despeje a bueno "}},
         {"altocumus", {" Nubes elevadas continuadas ", " Lento despeje/+Suave "},
          {" Nubes elevadas contínuas ", " Despeje lento/+Cálido "}},
         {"altoestra", {" Lento despeje ", " Lento despeje/+Más suave "},
          {" Despeje a bueno ", " Nubes elevadas contínuas "}},
         {"cumulus", {" Lluvias aisladas ", " Lento despeje "},
          {" Nuboso ecreciente ", " Despeje/Viento "}},
         {"estratocumus", {" Lento despeje ", " Nuboso continuado "},
          {" Lento despeje ", " Nubes decrecientes "}},
         {"nimbos", {" Chubascos decrec./Lento despeje ", " Chubascos decrec./Lento despeje "},
          {" Chubascos decrec./Lento despeje ", " Chubascos/Lento despeje "}},
     }}},
    // Wind 8 of 8: `noroeste`, caption " Noroeste ".
    {"noroeste",
     {{
         {"cirros", {" Bueno y fresco ", " Despeje a bueno "},
          {" Bueno/a menudo, fresco ", " Despeje a bueno "}},
         {"altocumus", {" Despeje/Fresco/Viento ", " Despeje/+Frio/Viento "},
          {" Despeje/Fresco/Viento ", " Despeje/+Frio/Viento "}},
         {"altoestra", {" Despeje/Fresco/Viento ", " Despeje/+Frio/Viento "},
          {" Despeje a bueno ", " Nubes elevadas contínuas "}},
         {"cumulus", {" Lento despeje/+Fresco ", " Despeje/Frío/Viento "},
          {" Despeje a bueno ", " Despeje/Frio/Viento "}},
         {"estratocumus", {" Despeje y más fresco ", " Nubes decrecientes/Más frío "},
          {" Lento despeje/+Fresco ", " Nubes decrecientes/Viento "}},
         {"nimbos", {" Despeje y más fresco ", " Chubascos decrec./Lento despeje "},
          {" Despejado y más fresco ", " Chubascos/Lento despeje "}},
     }}},

}};
// clang-format on

// The blocks must follow the wind labels, and the lines within each block the cloud
// catalogue, so that both indices can address the table directly.
constexpr bool tableFollowsLabelsAndCatalogue() {
    // Runs at compile time. Each block's label must equal kWindLabels at the same position; for
    // example, swapping the "este" and "sureste" blocks makes w = 2 compare "sureste" with "este"
    // and fail the build.
    for (std::size_t w = 0; w < kTable.size(); ++w) {
        if (kTable[w].windLabel != kWindLabels[w]) {
            return false;
        }
        // Within each block, line c must carry the key of catalogue entry c.
        for (std::size_t c = 0; c < kClouds.size(); ++c) {
            if (kTable[w].lines[c].cloudKey != kClouds[c].key) {
                return false;
            }
        }
    }
    return true;
}
// This is what lets forecastCell and lookupForecast index kTable by wind and cloud position
// without searching for labels or keys.
static_assert(tableFollowsLabelsAndCatalogue(),
              "kTable must list winds in kWindLabels order and clouds in kClouds order");

// Shared by both public functions. The message names 7 as the last valid index because kTable has
// one block per entry of kWindLabels, eight in all.
void checkWindIndex(std::size_t windIndex) {
    // The index is unsigned, so one comparison covers every bad value; a negative int converted to
    // size_t becomes huge and is rejected here too.
    if (windIndex >= kTable.size()) {
        throw std::out_of_range("wind index " + std::to_string(windIndex) + " beyond 7");
    }
}

}  // namespace

// Both indices are checked before any array access, then the row chooses one of the line's two
// pairs.
ForecastPair forecastCell(std::size_t windIndex, std::size_t cloudIndex, Row row) {
    checkWindIndex(windIndex);
    // For example, cloud index 6 throws "cloud index 6 beyond 5".
    if (cloudIndex >= kClouds.size()) {
        throw std::out_of_range("cloud index " + std::to_string(cloudIndex) + " beyond 5");
    }
    // Direct indexing gives the right cell only because the static_assert ties block order to
    // kWindLabels and line order to kClouds.
    const TableLine& line = kTable[windIndex].lines[cloudIndex];
    // Any row other than South yields the general pair.
    return row == Row::South ? line.south : line.general;
}

// The wind index is checked first, so a bad index throws even when meteo matches no key and the
// result would otherwise be empty.
std::optional<ForecastPair> lookupForecast(std::size_t windIndex, std::string_view meteo,
                                           std::string_view zona) {
    checkWindIndex(windIndex);
    // Stays empty unless some catalogue key equals meteo exactly. The comparison is byte for byte,
    // so a difference in case or an extra blank finds nothing.
    std::optional<ForecastPair> answer;
    // The six keys in kClouds are distinct, so at most one c matches in each pass.
    for (std::size_t c = 0; c < kClouds.size(); ++c) {
        if (meteo == kClouds[c].key) {
            // c is within range here; forecastCell checks the wind index a second time.
            answer = forecastCell(windIndex, c, Row::General);
        }
    }
    // Runs after the general pass so that its assignment overwrites the general pair. For wind 0,
    // meteo "cumulus" and zona "sur", the first pass sets {" Lluvias dispersas ", " Nubes
    // decrecientes/Más frío "} and this pass replaces it with {" Despeje a bueno ", "
    // Despeje/Frío/Viento "}.
    for (std::size_t c = 0; c < kClouds.size(); ++c) {
        // A zona of "norte", or any other value, keeps the general pair. A zona of "sur" with an
        // unknown meteo still leaves the result empty, because this test also requires a key
        // match.
        if (meteo == kClouds[c].key && zona == kSouthZoneKey) {
            answer = forecastCell(windIndex, c, Row::South);
        }
    }
    // Empty, the general pair or the south pair; the caller decides what to do when it is empty.
    return answer;
}

}  // namespace nefelio::forecast
