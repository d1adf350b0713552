// The program's 21 pictures: their names, kinds and sizes. The artwork itself is
// painted at build time (see assets/painter) and built into the executable.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nefelio::assets {

enum class PictureKind : std::uint8_t {
    Bitmap,  // 24-bit, fully opaque, drawn whole
    Icon,    // 32 x 32, at most 16 colours, with a transparency mask
};

enum class PictureId : std::uint8_t {
    Background,
    PhotoCirrus,
    PhotoAltocumulus,
    PhotoAltostratus,
    PhotoCumulus,
    PhotoStratocumulus,
    PhotoNimbostratus,
    MapNorth,
    MapSouth,
    ExplanationPanel,
    ArrowRight,
    MarkerUp,
    MarkerDown,
    ButtonClear,
    ButtonPhotos,
    ScrewExit,
    DoorAjar,
    DoorOpen,
    PointerExit,
    IconMain,
    IconHelp,
};

struct PictureInfo {
    PictureId id;
    std::string_view name;  // how the contact sheet and the tests call it
    PictureKind kind;
    int width;   // pixels at 96 dpi
    int height;  // pixels at 96 dpi
    // Lines of a frame painted along the picture's edges (at 2x each is two pixels
    // wide): a picture stretched across a larger control keeps its frame at this width.
    int frameLines = 0;
};

// The frame of the six cloud photographs: three lines along their edges.
inline constexpr int kPhotoFrameLines = 3;

inline constexpr std::array<PictureInfo, 21> kPictures{{
    {PictureId::Background, "background", PictureKind::Bitmap, 546, 400},
    {PictureId::PhotoCirrus, "photo_cirrus", PictureKind::Bitmap, 130, 83, kPhotoFrameLines},
    {PictureId::PhotoAltocumulus, "photo_altocumulus", PictureKind::Bitmap, 125, 83,
     kPhotoFrameLines},
    {PictureId::PhotoAltostratus, "photo_altostratus", PictureKind::Bitmap, 125, 83,
     kPhotoFrameLines},
    {PictureId::PhotoCumulus, "photo_cumulus", PictureKind::Bitmap, 125, 83, kPhotoFrameLines},
    {PictureId::PhotoStratocumulus, "photo_stratocumulus", PictureKind::Bitmap, 129, 83,
     kPhotoFrameLines},
    {PictureId::PhotoNimbostratus, "photo_nimbostratus", PictureKind::Bitmap, 129, 83,
     kPhotoFrameLines},
    {PictureId::MapNorth, "map_north", PictureKind::Bitmap, 32, 17},
    {PictureId::MapSouth, "map_south", PictureKind::Bitmap, 32, 15},
    {PictureId::ExplanationPanel, "explanation_panel", PictureKind::Bitmap, 433, 78},
    {PictureId::ArrowRight, "arrow_right", PictureKind::Bitmap, 10, 20},
    {PictureId::MarkerUp, "marker_up", PictureKind::Bitmap, 20, 10},
    {PictureId::MarkerDown, "marker_down", PictureKind::Bitmap, 20, 10},
    {PictureId::ButtonClear, "button_clear", PictureKind::Bitmap, 36, 34},
    {PictureId::ButtonPhotos, "button_photos", PictureKind::Bitmap, 36, 34},
    {PictureId::ScrewExit, "screw_exit", PictureKind::Bitmap, 14, 17},
    {PictureId::DoorAjar, "door_ajar", PictureKind::Icon, 32, 32},
    {PictureId::DoorOpen, "door_open", PictureKind::Icon, 32, 32},
    {PictureId::PointerExit, "pointer_exit", PictureKind::Icon, 32, 32},
    {PictureId::IconMain, "icon_main", PictureKind::Icon, 32, 32},
    {PictureId::IconHelp, "icon_help", PictureKind::Icon, 32, 32},
}};

constexpr bool catalogueFollowsIds() {
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        if (static_cast<std::size_t>(kPictures[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(catalogueFollowsIds(), "kPictures must list the pictures in PictureId order");

constexpr const PictureInfo& pictureInfo(PictureId id) {
    return kPictures[static_cast<std::size_t>(id)];
}

// Scales at which every picture is painted: 1x for ordinary screens, 2x for
// high-density ones (painted at twice the resolution, never upscaled).
inline constexpr std::array<int, 2> kPictureScales{1, 2};

// Sizes at which the program icon is painted for the desktop's icon theme.
inline constexpr std::array<int, 7> kThemeIconSizes{16, 24, 32, 48, 64, 128, 256};

// Where the pointer's hot spot lies in `pointer_exit` (its arrow's tip), in pixels.
inline constexpr int kPointerExitHotSpotX = 30;
inline constexpr int kPointerExitHotSpotY = 15;

}  // namespace nefelio::assets
