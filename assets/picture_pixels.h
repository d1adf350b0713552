// How the painted pictures lie in the program: one block of pixels, ready to draw
// without decoding. Every picture at 1x in catalogue order, then every one at 2x:
// the pages a screen of one scale reads hold no pixels of the other, which the
// kernel would otherwise map along with them. Each picture at a scale is a run of
// rows top to bottom, each row of 32-bit native-endian words 0xAARRGGBB from left
// to right, with the alpha premultiplied (the toolkit's ARGB32_Premultiplied and,
// with every alpha at 255, RGB32 layout). Bitmaps are opaque; an icon's transparent
// pixels are all zero.
#pragma once

#include <cstddef>

#include "assets/picture_catalogue.h"

namespace nefelio::assets {

inline constexpr std::size_t kBytesPerPixel = 4;

constexpr std::size_t pictureBytes(const PictureInfo& info, int scale) {
    return std::size_t(info.width * scale) * std::size_t(info.height * scale) * kBytesPerPixel;
}

// Where the pixels of `id` at `scale` start within the block.
constexpr std::size_t pictureOffset(PictureId id, int scale) {
    std::size_t offset = 0;
    for (int s : kPictureScales) {
        for (const PictureInfo& info : kPictures) {
            if (info.id == id && s == scale) {
                return offset;
            }
            offset += pictureBytes(info, s);
        }
    }
    return offset;
}

// The size of the whole block.
constexpr std::size_t picturePixelsBytes() {
    std::size_t total = 0;
    for (const PictureInfo& info : kPictures) {
        for (int s : kPictureScales) {
            total += pictureBytes(info, s);
        }
    }
    return total;
}

}  // namespace nefelio::assets
