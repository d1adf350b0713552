// The block of painted pixels built into the program; its layout is in
// picture_pixels.h.
#pragma once

#include <cstddef>

extern "C" {
extern const unsigned char nefelio_picture_pixels[];
extern const unsigned char nefelio_picture_pixels_end[];
}

namespace nefelio::assets {

inline const unsigned char* embeddedPixels() {
    return nefelio_picture_pixels;
}

inline std::size_t embeddedPixelsBytes() {
    return std::size_t(nefelio_picture_pixels_end - nefelio_picture_pixels);
}

}  // namespace nefelio::assets
