// Build tool: paints every picture into a folder and writes the resource
// collection that builds them into the program.
//
//   nefelio_paint_assets OUT_DIR
//
// Writes OUT_DIR/pictures/NAME.png (1x) and NAME@2x.png (2x), the program icon
// at the theme sizes as OUT_DIR/icons/SIZE/nefelio.png, and OUT_DIR/pictures.qrc
// that collects them all.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "assets/painter/painting_tool.h"
#include "assets/painter/picture_painter.h"

using namespace nefelio::assets;

namespace {

bool save(const QImage& image, const QString& path) {
    // No metadata that could change between runs: the output is byte for byte reproducible.
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "nefelio_paint_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString fileName(const PictureInfo& info, int scale) {
    const QString base = nameOf(info);
    return scale == 1 ? base + ".png" : base + QStringLiteral("@%1x.png").arg(scale);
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
    if (!out.mkpath("pictures") || !out.mkpath("icons")) {
        std::fprintf(stderr, "nefelio_paint_assets: cannot create %s\n", argv[1]);
        return 1;
    }

    QString qrc;
    QTextStream qrcText(&qrc);
    qrcText << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const PictureInfo& info : kPictures) {
        for (int scale : kPictureScales) {
            const QString name = fileName(info, scale);
            if (!save(paintPicture(info.id, scale), out.filePath("pictures/" + name))) {
                return 1;
            }
            qrcText << "    <file alias=\"" << name << "\">pictures/" << name << "</file>\n";
        }
    }
    for (int size : kThemeIconSizes) {
        const QString dir = QStringLiteral("icons/%1").arg(size);
        if (!out.mkpath(dir) || !save(paintProgramIcon(size), out.filePath(dir + "/nefelio.png"))) {
            return 1;
        }
        qrcText << "    <file alias=\"program_icon_" << size << ".png\">" << dir
                << "/nefelio.png</file>\n";
    }
    qrcText << "  </qresource>\n</RCC>\n";

    QFile qrcFile(out.filePath("pictures.qrc"));
    if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        qrcFile.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "nefelio_paint_assets: cannot write pictures.qrc\n");
        return 1;
    }
    return 0;
}
