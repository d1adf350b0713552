// Shared by the asset tests: the pictures as the build painted them into the
// program, and small pixel helpers.
#pragma once

#include <QImage>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "assets/embedded_pixels.h"
#include "assets/painter/picture_painter.h"
#include "assets/picture_pixels.h"

namespace nefelio::assets {

// Test names and messages show a picture by its name.
inline void PrintTo(PictureId id, std::ostream* os) {
    *os << pictureInfo(id).name;
}

}  // namespace nefelio::assets

namespace nefelio::assets::testing {

// `id` at `scale` as the build tool painted it into the program's block of pixels,
// in the painter's own format (RGB32 for a bitmap, ARGB32 for an icon). Reading
// the build's pictures costs nothing, and a test that paints a picture again
// compares two processes' work.
inline const QImage& painted(PictureId id, int scale) {
    static std::map<std::pair<PictureId, int>, QImage> cache;
    auto it = cache.find({id, scale});
    if (it == cache.end()) {
        const PictureInfo& info = pictureInfo(id);
        const QImage built(embeddedPixels() + pictureOffset(id, scale), info.width * scale,
                           info.height * scale, QImage::Format_ARGB32_Premultiplied);
        it = cache
                 .emplace(std::make_pair(id, scale),
                          built.convertToFormat(info.kind == PictureKind::Bitmap
                                                    ? QImage::Format_RGB32
                                                    : QImage::Format_ARGB32))
                 .first;
    }
    return it->second;
}

inline std::string nameOf(PictureId id) {
    return std::string(pictureInfo(id).name);
}

inline std::string hex(QRgb c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X/%02X", qRed(c), qGreen(c), qBlue(c), qAlpha(c));
    return text;
}

}  // namespace nefelio::assets::testing
