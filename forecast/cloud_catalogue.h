// The six kinds of cloud the program knows, in catalogue order: for each, the photograph
// that shows it, the cloud key stored in `meteo` when it is clicked (and by which the
// forecast table is keyed), the arrow that marks it as chosen, its display name and the
// explanation shown while the pointer rests on the photograph.
//
// This is the one place these values are defined. Texts are UTF-8 and are shown
// character for character: the blank runs inside the explanations push the next
// sentence onto a new line of the wrapped label and are part of the texts.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace nefelio::forecast {

struct CloudKind {
    std::string_view photograph;   // image control, e.g. `cirrosespe`
    std::string_view key;          // cloud key held by `meteo`, e.g. "cirros"
    std::string_view arrow;        // arrow control that marks the photograph, e.g. `punta1`
    std::string_view displayName;  // written into `forma` and `sombraforma`
    std::string_view explanation;  // written into `explica`
};

// Catalogue order is also the order in which the forecast lookup tests the keys.
// Photographs 1 to 3 make the upper row of the window, 4 to 6 the lower one.
inline constexpr std::array<CloudKind, 6> kClouds{{
    {"cirrosespe", "cirros", "punta1", "Cirros espesos",
     "     Estas formaciones, se elevan por encima de los 5.000 metros; generalmente son "
     "de color blanco, con formas variadas, asemejando plumas o mechones."
     "                                    "  // 36 blanks
     "Se reúnen a menudo formando cirro-estratos que producen a su vez halos que no "
     "enturbian el contorno del Sol o de la Luna. Raramente llegan a producir lluvias."},
    {"altocumu", "altocumus", "punta2", "Alto-cúmulos",
     "     Forman una capa o 'borreguitos' de altura media (su base se encuentra por "
     "encima de los 2.500 mts.) compuesta de masas globulosas a menudo alineadas y "
     "onduladas."
     "          "  // 10 blanks
     "Cuando la capa de nubes está oscura, son posibles los chubascos intermitentes, "
     "sobre todo cuando un cirro está por encima de un altocúmulo."},
    {"altoestra", "altoestra", "punta3", "Alto-estratos",
     "     Son nubes planas o estriadas de altura media (su base se encuentra por encima "
     "de los 2.500 mts.), semejantes a los cirro-estratos espesos, pero más bajas y "
     "sin el fenómeno del halo. Una capa de altoestratos oscureciéndoles, pueden "
     "provocar lluvia o nive, de forma moderada, cuando un cirro se encuentra encima."},
    {"cumus", "cumulus", "punta4", "Cúmulos",
     "     Son nubes que presentan un desarrollo vertical y que pueden estar compuestas "
     "por mechones dispersos o por espesas concentraciones, que conllevan la "
     "formación de cúmulo-nimbos. Son capaces de originar fuertes tormentas cuando la "
     "cima alcanza la altura de los cirros. Suelen tener forma de cúpula con bases "
     "horizontales."},
    {"estratocus", "estratocumus", "punta5", "Estrato-cúmulos",
     "     Son nubes de base plana que se elevan a unas alturas entre los 1.000 y 1.500 "
     "mts., generalmente de color gris claro, con partes más obscuras. Aunque algunas "
     "veces pueden originarse chubascos o ligeras nevadas en las partes oscuras, "
     "cuando un alto-cúmulo domina un estrato-cúmulo, son más amenazadoras que "
     "peligrosas."},
    {"nimbo", "nimbos", "punta6", "Nimbo-estratos",
     "     Son nubes bajas, oscuras y espesas. Algunas de las veces, sin forma alguna y "
     "con bordes recortados. Producen lluvias o nevadas contínuas."
     "                                                    "  // 52 blanks
     "A menudo están acompañadas de nubes oscuras que surcan el cielo a muy baja "
     "altura, así como de nubes más elevadas que pasan desapercibidas."},
}};

}  // namespace nefelio::forecast
