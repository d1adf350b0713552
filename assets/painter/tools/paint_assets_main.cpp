// Build tool: paints every picture into a folder.
//
//   nefelio_paint_assets OUT_DIR
//
// Writes OUT_DIR/picture_pixels.bin, the block of pixels that the program carries
// (laid out as assets/picture_pixels.h says), and the program icon at the theme
// sizes as OUT_DIR/icons/SIZE/nefelio.png for installation.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "assets/painter/picture_painter.h"
#include "assets/painter/tools/painting_tool.h"
#include "assets/picture_pixels.h"

using namespace nefelio::assets;

namespace {

bool fail(const QString& what) {
    std::fprintf(stderr, "nefelio_paint_assets: cannot write %s\n", qPrintable(what));
    return false;
}

// Every picture at every scale, in the program's layout.
bool writePixels(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return fail(path);
    }
    for (int scale : kPictureScales) {
        for (const PictureInfo& info : kPictures) {
            const QImage image =
                paintPicture(info.id, scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const qint64 rowBytes = qint64(image.width()) * qint64(kBytesPerPixel);
            for (int y = 0; y < image.height(); ++y) {
                if (file.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) !=
                    rowBytes) {
                    return fail(path);
                }
            }
        }
    }
    return file.size() == qint64(picturePixelsBytes()) || fail(path);
}

bool writeThemeIcons(const QDir& out) {
    for (int size : kThemeIconSizes) {
        const QString dir = QStringLiteral("icons/%1").arg(size);
        const QString path = out.filePath(dir + "/nefelio.png");
        // No metadata that could change between runs: the output is byte for byte reproducible.
        if (!out.mkpath(dir) || !paintProgramIcon(size).save(path, "PNG")) {
            return fail(path);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    chooseOffscreenPlatform();
    QGuiApplication app(argc, argv);
    const std::optional<QString> outDir =
        singleArgument(argc, argv, "nefelio_paint_assets OUT_DIR");
    if (!outDir) {
        return 2;
    }
    const QDir out(*outDir);
    if (!out.mkpath(".")) {
        fail(*outDir);
        return 1;
    }
    return writePixels(out.filePath("picture_pixels.bin")) && writeThemeIcons(out) ? 0 : 1;
}
