/*
 * Holds the main window's design as compile-time data: shared fonts and label styles, then the 55
 * controls of kControls listed front to back, each made by label, image or shape with a place,
 * visibility, pointer, content and look. kMenu wraps them with the window's own size, background
 * and icon, and mainWindowDesign hands out that single constant. Where two controls share a place,
 * as ponefoto and limpiatodo or salida and salida1, the one earlier in the list is the one in
 * front.
 */
#include "main_window/main_window_layout.h"

#include <array>

#include "main_window/backdrop_places.h"

namespace nefelio::main_window {
namespace {

using namespace platform;
using assets::PictureId;
namespace fs = font_sizes;

// Short names for the pointer and visibility arguments, so that each control below fits its row;
// UpArrow goes on the photographs, map halves, wind labels and buttons, among others.
constexpr Pointer kArrow = Pointer::Arrow;
constexpr Pointer kUp = Pointer::UpArrow;
constexpr bool kShown = true;
constexpr bool kHidden = false;

// Fonts shared by several controls; kBold and kBoldUnderlined differ only in the extra false and
// true at the end of kBoldUnderlined.
constexpr Font kSmallSerif{FontFace::Serif, fs::k6_75pt};
constexpr Font kBold{FontFace::SansSerif, fs::k8_25pt, true};
constexpr Font kBoldUnderlined{FontFace::SansSerif, fs::k8_25pt, true, false, true};
constexpr Font kName{FontFace::Arial, fs::k14_25pt, true, true};
constexpr Font kTitle{FontFace::Display, fs::k15_75pt, true, false, true};

// Yellow hints with a thin border that grow with their captions.
constexpr LabelStyle kHint{kSmallSerif, colours::kWindowText, colours::kPaleYellow, true, true};
// kSeason takes the hint's colours and flags with the bold font; kAnswer passes std::nullopt for
// the back colour and false for the first flag, and kWind keeps both flags set but has no back
// colour.
constexpr LabelStyle kSeason{kBold, colours::kWindowText, colours::kPaleYellow, true, true};
constexpr LabelStyle kAnswer{kBoldUnderlined, colours::kWhite, std::nullopt, false, true};
constexpr LabelStyle kWind{kDefaultFont, colours::kBlue, std::nullopt, true, true};

// Front to back, so imagenfondo, last, lies behind every other control. Each punta arrow sits 150
// before a photograph in the first coordinate (punta1 at 450, cirrosespe at 600), in the same two
// rows. sombraforma and sombratitulo come after the labels they shadow and so are drawn behind
// them, sombratitulo offset by 15 in each coordinate (390, 345 against 375, 330). ponefoto starts
// hidden at limpiatodo's place.
constexpr std::array kControls{
    label("selec2", {855, 2865, 4815, 195}, kHidden, kArrow,
          " Sur de España, Portugal, Piamonte, Córcega y Cerdeña, Provenza y Languedoc ", kHint),
    image("zonasur", {360, 2880, 510, 255}, kHidden, kUp, PictureId::MapSouth, {.border = true}),
    label("explica", {885, 3135, 6255, 870}, kHidden, kArrow, "Explicaciones",
          {kDefaultFont, colours::kWindowText, Colour::fromRgb(0xE0E0E0), false, false}),
    image("contorno", kExplanationPanelPlace, kHidden, kArrow, PictureId::ExplanationPanel),
    image("ponefoto", {7290, 360, 540, 510}, kHidden, kUp, PictureId::ButtonPhotos),
    label("by", {1230, 5835, 2505, 165}, kHidden, kArrow,
          " Equipo Nefelio, diciembre de 2026, Zaragoza ",
          {kSmallSerif, colours::kLime, std::nullopt, false, true}),
    label("info", {420, 870, 1620, 195}, kHidden, kArrow, " Click para obtener ayuda  ", kHint),
    image("fecha2", {2100, 750, 150, 300}, kHidden, kArrow, PictureId::ArrowRight),
    image("fecha1", {2100, 315, 150, 300}, kHidden, kArrow, PictureId::ArrowRight),
    label("sale", {7335, 45, 495, 195}, kHidden, kArrow, " Cierra  ", kHint),
    label("cierra", {6600, 5565, 1245, 195}, kHidden, kArrow, " Cierra la aplicación ", kHint),
    image("salir", kScrewExitPlace, kShown, kArrow, PictureId::ScrewExit,
          {.customPointer = PictureId::PointerExit}),
    image("zonanorte", {360, 2640, 510, 285}, kHidden, kUp, PictureId::MapNorth, {.border = true}),
    image("puntarriba", {450, 2955, 300, 150}, kHidden, kArrow, PictureId::MarkerUp),
    image("puntabajo", {450, 2700, 300, 150}, kHidden, kArrow, PictureId::MarkerDown),
    label("limpia", {6225, 555, 1035, 195}, kHidden, kArrow, " Limpia  pantalla ", kHint),
    label("respues2", {4035, 765, 945, 195}, kHidden, kArrow, "respuesta2", kAnswer),
    label("respues1", {4035, 390, 945, 195}, kHidden, kArrow, "respuesta1", kAnswer),
    label("noviembre", {2355, 720, 1665, 255}, kHidden, kArrow, " Noviembre a Abril ", kSeason),
    label("mayo", {2370, 360, 1635, 225}, kHidden, kArrow, " Mayo  a  Octubre ", kSeason),
    shape("tapa", {2265, 300, 4980, 750}, kHidden, colours::kGreen),
    image("limpiatodo", {7290, 360, 540, 510}, kShown, kUp, PictureId::ButtonClear),
    label("Label2", {420, 5835, 765, 165}, kShown, kUp, " Versión 1.0. ",
          {kSmallSerif, colours::kWhite, std::nullopt, false, true}),
    label("Label1", {5745, 30, 1800, 195}, kShown, kArrow, " Pronosticador de tiempo ",
          {kDefaultFont, colours::kWhite, std::nullopt, false, true}),
    image("cirrosespe", {600, 1080, 1950, 1245}, kShown, kUp, PictureId::PhotoCirrus),
    image("punta6", {5010, 4335, 150, 300}, kHidden, kArrow, PictureId::ArrowRight),
    image("punta5", {2715, 4335, 150, 300}, kHidden, kArrow, PictureId::ArrowRight),
    image("punta4", {435, 4320, 150, 300}, kHidden, kArrow, PictureId::ArrowRight),
    image("punta3", {5010, 2040, 150, 300}, kHidden, kArrow, PictureId::ArrowRight),
    image("punta2", {2730, 2040, 150, 300}, kHidden, kArrow, PictureId::ArrowRight),
    image("punta1", {450, 2040, 150, 300}, kHidden, kArrow, PictureId::ArrowRight),
    label("zona", {240, 3480, 555, 195}, kHidden, kArrow, "testigo2",
          {kDefaultFont, colours::kWindowText, std::nullopt, false, true}),
    label("selec1", {855, 2640, 6600, 195}, kHidden, kArrow,
          " Norte de España, Reino Unido, Bélgica, Paises Bajos, Noruega, Dinamarca , Noroeste "
          "de Alemania y Francia ",
          kHint),
    label("meteo", {240, 3240, 495, 255}, kHidden, kArrow, "testigo",
          {kDefaultFont, colours::kButtonText, colours::kButtonFace, false, false}),
    label("noroeste", {6540, 2400, 765, 225}, kHidden, kUp, " Noroeste ", kWind),
    label("oeste", {5955, 2400, 540, 225}, kHidden, kUp, " Oeste ", kWind),
    label("suroeste", {5115, 2400, 795, 225}, kHidden, kUp, " Suroeste  ", kWind),
    label("sur", {4710, 2400, 360, 225}, kHidden, kUp, " Sur ", kWind),
    label("sureste", {3990, 2400, 660, 225}, kHidden, kUp, " Sureste ", kWind),
    label("este", {3510, 2400, 435, 225}, kHidden, kUp, " Este ", kWind),
    label("noreste", {2760, 2400, 705, 225}, kHidden, kUp, " Noreste ", kWind),
    label("norte", {2190, 2400, 510, 225}, kHidden, kUp, " Norte ", kWind),
    label("direviento", {390, 2400, 1785, 195}, kHidden, kArrow,
          "Dirección del viento:", {kBoldUnderlined, colours::kBlack, std::nullopt, false, true}),
    image("salida", {7320, 5040, 480, 480}, kShown, kUp, PictureId::DoorAjar),
    image("salida1", {7320, 5040, 480, 480}, kShown, kUp, PictureId::DoorOpen),
    label("forma", {2745, 2670, 2325, 345}, kHidden, kArrow, " Cirros espesos ",
          {kName, colours::kLime, std::nullopt, false, true}),
    label("sombraforma", {2835, 2655, 2175, 345}, kHidden, kArrow, "Cirros espesos",
          {kName, colours::kWindowText, std::nullopt, false, true}),
    label("titulo", {375, 330, 1965, 495}, kShown, kUp, "Información  ",
          {kTitle, colours::kBlue, std::nullopt, false, true}),
    label("sombratitulo", {390, 345, 1965, 495}, kShown, kArrow, "Información  ",
          {kTitle, colours::kButtonText, std::nullopt, false, true}),
    image("nimbo", {5160, 4320, 1935, 1245}, kShown, kUp, PictureId::PhotoNimbostratus),
    image("estratocus", {2880, 4320, 1935, 1245}, kShown, kUp, PictureId::PhotoStratocumulus),
    image("cumus", {600, 4320, 1935, 1245}, kShown, kUp, PictureId::PhotoCumulus,
          {.stretched = true}),
    image("altoestra", {5160, 1080, 1935, 1245}, kShown, kUp, PictureId::PhotoAltostratus,
          {.stretched = true}),
    image("altocumu", {2880, 1080, 1935, 1245}, kShown, kUp, PictureId::PhotoAltocumulus,
          {.stretched = true}),
    image("imagenfondo", kBackgroundPlace, kShown, kArrow, PictureId::Background),
};
// Pins the count the header states; adding or dropping a control fails to compile until this
// number is changed with it.
static_assert(kControls.size() == 55);

// No title bar and an empty caption; since WindowAccessibility falls back to this caption only
// when a naming table's name is empty, a spoken window name must come from that table.
constexpr WindowDesign kMenu{
    .name = "menu",
    .caption = "",
    .titleBar = false,
    .inside = {8190, 6045},
    .background = colours::kBlack,
    .icon = PictureId::IconMain,
    .controls = kControls,
};

}  // namespace

// Returns a reference to a namespace-scope constant that lives for the whole run; every call
// yields the same object.
const platform::WindowDesign& mainWindowDesign() {
    return kMenu;
}

}  // namespace nefelio::main_window
