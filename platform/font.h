// Fonts of the window model: the designer's face and size; the adapter picks the
// nearest face the system has.
#pragma once

namespace nefelio::platform {

enum class FontFace {
    SansSerif,  // the classic dialog face ("MS Sans Serif")
    Serif,      // the classic small serif face ("MS Serif")
    Arial,
    Display,  // a decorative title face ("Bavand")
};

struct Font {
    FontFace face = FontFace::SansSerif;
    int sizeTwips = 165;  // point size x 20; 165 twips is 8.25 points, 11 pixels at 96 dpi
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend constexpr bool operator==(const Font&, const Font&) = default;
};

// Point sizes of the designer's fonts, in twips.
namespace font_sizes {
inline constexpr int k6_75pt = 135;
inline constexpr int k8_25pt = 165;
inline constexpr int k9_75pt = 195;
inline constexpr int k14_25pt = 285;
inline constexpr int k15_75pt = 315;
inline constexpr int k18pt = 360;
}  // namespace font_sizes

// The default font of every window: MS Sans Serif, 8.25 points, regular.
inline constexpr Font kDefaultFont{};

}  // namespace nefelio::platform
