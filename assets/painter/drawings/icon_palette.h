// The 16-colour palette of the icons and the step that turns a painted icon into a
// proper 16-colour icon with a transparency mask.
#pragma once

#include <QImage>
#include <array>

namespace nefelio::assets {

// The standard 16 colours of the classic VGA palette. Index kClear marks a
// transparent pixel.
enum IconColour : int {
    kClear = -1,
    kBlack = 0,
    kMaroon,
    kGreen,
    kOlive,
    kNavy,
    kPurple,
    kTeal,
    kSilver,
    kGrey,
    kRed,
    kLime,
    kYellow,
    kBlue,
    kFuchsia,
    kAqua,
    kWhite,
};

inline constexpr std::array<QRgb, 16> kIconPalette{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// Maps every pixel of `art` to the nearest palette colour, and its alpha to either
// fully opaque (alpha >= 128) or fully transparent (stored as 0x00000000).
QImage quantiseIcon(const QImage& art);

}  // namespace nefelio::assets
