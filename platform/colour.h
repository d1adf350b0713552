// Colours of the window model, and the system colours the windows use.
#pragma once

#include <cstdint>

namespace nefelio::platform {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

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

// The classic desktop's system colours, fixed so that the program looks the same everywhere.
inline constexpr Colour kWindowText = kBlack;
inline constexpr Colour kButtonText = kBlack;
inline constexpr Colour kButtonFace = kLightGrey;
}  // namespace colours

}  // namespace nefelio::platform
