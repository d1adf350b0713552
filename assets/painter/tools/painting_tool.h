// What the painter's command-line tools share: they paint and show nothing, and
// take one argument.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <optional>

#include "assets/picture_catalogue.h"

namespace nefelio::assets {

// The offscreen platform, unless another is named: a tool needs no display.
// Call before the application object is made.
inline void chooseOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// The tool's one argument; none, after printing "usage: USAGE", if there is not
// exactly one.
inline std::optional<QString> singleArgument(int argc, char** argv, const char* usage) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(argv[1]);
}

inline QString nameOf(const PictureInfo& info) {
    return QString::fromLatin1(info.name.data(), qsizetype(info.name.size()));
}

}  // namespace nefelio::assets
