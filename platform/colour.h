// Colours of the window model, and the system colours the windows use.
#pragma once

#include <cstdint>

namespace nefelio::platform {

// The desktop's colours for a role; the adapter takes them from the desktop's palette.
enum class SystemColour : std::uint8_t { None, WindowText, ButtonText, ButtonFace };

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    // A system colour's role; red, green and blue are then its classic value.
    SystemColour system = SystemColour::None;

    static constexpr Colour fromRgb(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    constexpr std::uint32_t rgb() const {
        return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
    }
    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour kBlack = Colour::fromRgb(0x000000);
inline constexpr Colour kWhite = Colour::fromRgb(0xFFFFFF);
inline constexpr Colour kRed = Colour::fromRgb(0xFF0000);
inline constexpr Colour kBlue = Colour::fromRgb(0x0000FF);
inline constexpr Colour kGreen = Colour::fromRgb(0x008000);
inline constexpr Colour kLime = Colour::fromRgb(0x00FF00);
inline constexpr Colour kPaleYellow = Colour::fromRgb(0xFFFFC0);
inline constexpr Colour kLightGrey = Colour::fromRgb(0xC0C0C0);

// System colours, drawn in the desktop's colours for their roles; the classic
// desktop's values stand where no desktop is asked (tests of the model).
inline constexpr Colour kWindowText{0x00, 0x00, 0x00, SystemColour::WindowText};
inline constexpr Colour kButtonText{0x00, 0x00, 0x00, SystemColour::ButtonText};
inline constexpr Colour kButtonFace{0xC0, 0xC0, 0xC0, SystemColour::ButtonFace};
}  // namespace colours

}  // namespace nefelio::platform
