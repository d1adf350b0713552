/*
 * Declares the help window as constant data. Named fonts and label styles feed a table of labels,
 * images and shapes, and the window design ties that table to the window's inside size, design
 * position, background and icon. The table runs from front to back: the hints come before the
 * panels they overlap, and each caption or picture comes before the grey shape behind it.
 * `helpWindowDesign` hands out the single constant.
 */
#include "help_window/help_window_layout.h"

#include <array>

namespace nefelio::help_window {
namespace {

using namespace platform;
using assets::PictureId;
namespace fs = font_sizes;

// Short names keep each row readable. kUp is the pointer over the arrow, the map, `norte`, both
// season labels and both doors; every other control keeps the ordinary arrow.
constexpr Pointer kArrow = Pointer::Arrow;
constexpr Pointer kUp = Pointer::UpArrow;
// Initial visibility: all five hints, `cierra` included, start hidden, and every other control
// starts shown.
constexpr bool kShown = true;
constexpr bool kHidden = false;

// All three fonts are bold sans serif. Only kTitle passes two further flags, and only `titulo`
// uses it.
constexpr Font kBold{FontFace::SansSerif, fs::k8_25pt, true};
constexpr Font kCaptionFont{FontFace::SansSerif, fs::k9_75pt, true};
constexpr Font kTitle{FontFace::SansSerif, fs::k18pt, true, false, true};

// The hints and the panel captions: text in the colours of a button, wrapped.
constexpr LabelStyle kHint{kDefaultFont, colours::kButtonText, colours::kButtonFace, false, false};
// Same colours and flags as kHint, only in the larger caption font.
constexpr LabelStyle kPanelCaption{kCaptionFont, colours::kButtonText, colours::kButtonFace, false,
                                   false};
// Unlike the hints, the season labels paint on the window's own pale yellow and set both trailing
// flags, as the style of `norte` does.
constexpr LabelStyle kSeason{kBold, colours::kWindowText, colours::kPaleYellow, true, true};

// `salida1` comes before `salida2` at the same rectangle {3000, 120, 480, 480}, so the open door
// stays covered while the ajar one shows. Each grey shape spans its panel: Shape1 at y 2400 with
// height 495 ends at 2895 and holds Image1 and Label1, both starting at y 2520.
constexpr std::array kControls{
    label("cierra", {2460, 180, 495, 375}, kHidden, kArrow, "Cierra ayuda",
          {kBold, colours::kBlue, std::nullopt, false, false}),
    image("salida1", {3000, 120, 480, 480}, kShown, kUp, PictureId::DoorAjar),
    image("salida2", {3000, 120, 480, 480}, kShown, kUp, PictureId::DoorOpen),
    label("viento", {1035, 4125, 2535, 420}, kHidden, kArrow,
          "Seleccione siempre la dirección del viento o no obtendrá información.", kHint),
    label("epoca", {2040, 4875, 1560, 600}, kHidden, kArrow,
          "Datos de dos épocas. La flecha indicará la del momento.", kHint),
    label("mapa", {945, 3180, 2595, 645}, kHidden, kArrow,
          "Deberá de hacer click en aquella porción de mapa en que le interese obtener "
          "información (Norte o Sur).",
          kHint),
    label("flecha", {600, 2460, 2925, 390}, kHidden, kArrow,
          "Solamente los elementos de información activados, son señalados con la flecha.", kHint),
    image("Image3", {360, 5820, 540, 510}, kShown, kArrow, PictureId::ButtonClear),
    label("Label6", {1080, 4200, 2295, 255}, kShown, kArrow, "Dirección del viento", kPanelCaption),
    label("norte", {360, 4215, 510, 225}, kShown, kUp, " Norte ",
          {kDefaultFont, colours::kBlue, std::nullopt, true, true}),
    shape("Shape5", {240, 4080, 3375, 495}, kShown, colours::kLightGrey),
    label("Label5", {2160, 4920, 1335, 495}, kShown, kArrow, "Epocas pro- nosticadas",
          kPanelCaption),
    label("noviembre", {360, 5160, 1665, 255}, kShown, kUp, " Noviembre a Abril ", kSeason),
    label("Label4", {360, 4920, 1635, 225}, kShown, kUp, " Mayo  a  Octubre ", kSeason),
    shape("Shape4", {240, 4800, 3375, 735}, kShown, colours::kLightGrey),
    label("Label3", {1065, 5820, 2415, 495}, kShown, kArrow,
          "Limpiará el escritorio de la aplicación", kPanelCaption),
    shape("Shape3", {240, 5760, 3375, 615}, kShown, colours::kLightGrey),
    label("Label2", {1020, 3240, 2385, 495}, kShown, kArrow, "Área en donde desea un pronóstico.",
          kPanelCaption),
    image("Image2", {360, 3360, 510, 285}, kShown, kUp, PictureId::MapNorth, {.border = true}),
    shape("Shape2", {240, 3120, 3375, 735}, kShown, colours::kLightGrey),
    label("Label1", {600, 2520, 2895, 255}, kShown, kArrow, " Indica un elemento activo",
          kPanelCaption),
    image("Image1", {360, 2520, 150, 300}, kShown, kUp, PictureId::ArrowRight),
    shape("Shape1", {240, 2400, 3375, 495}, kShown, colours::kLightGrey),
    label("descrpción", {240, 720, 3255, 1575}, kShown, kArrow,
          "Seleccione de entre las imágenes, aquella que más se asemeje al cielo que Ud. "
          "observe y haga click en ella. Luego, marque el sector Norte o Sur del mapa de "
          "España, seleccione la dirección del viento y obtendrá una previsión para las "
          "próximas 12 a 36 horas."
          "              "  // 14 blanks
          "Si el cielo está claro, con menos del 30% de nubes, no son previsibles cambios.",
          {kDefaultFont, Colour::fromRgb(0x800000), std::nullopt, false, false}),
    label("titulo", {240, 120, 1470, 435}, kShown, kArrow, "Nefelio",
          {kTitle, colours::kBlue, std::nullopt, false, true}),
};
// Ties the table to the count of 25 that the header states; adding or removing a row must change
// both.
static_assert(kControls.size() == 25);

// The inside {3825, 6540} leaves a margin around the panels. They end at x 240 + 3375 = 3615, and
// the lowest panel, Shape3, ends at y 5760 + 615 = 6375.
constexpr WindowDesign kAyuda{
    .name = "ayuda",
    .caption = "Un poco de Ayuda",
    .titleBar = true,
    .inside = {3825, 6540},
    .designPosition = {225, 600},
    .background = colours::kPaleYellow,
    .icon = PictureId::IconHelp,
    .controls = kControls,
};

}  // namespace

// Returns a reference to the constant, so every caller shares one design for the whole run.
const platform::WindowDesign& helpWindowDesign() {
    return kAyuda;
}

}  // namespace nefelio::help_window
