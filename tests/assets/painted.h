// Shared by the asset tests: each picture painted once per test run, and small
// pixel helpers.
#pragma once

#include <QImage>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "assets/painter/picture_painter.h"

namespace nefelio::assets {

// Test names and messages show a picture by its name.
inline void PrintTo(PictureId id, std::ostream* os) {
    *os << pictureInfo(id).name;
}

}  // namespace nefelio::assets

namespace nefelio::assets::testing {

inline const QImage& painted(PictureId id, int scale) {
    static std::map<std::pair<PictureId, int>, QImage> cache;
    auto it = cache.find({id, scale});
    if (it == cache.end()) {
        it = cache.emplace(std::make_pair(id, scale), paintPicture(id, scale)).first;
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
