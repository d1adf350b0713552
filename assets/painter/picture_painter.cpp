#include "assets/painter/picture_painter.h"

#include <QPainter>

namespace nefelio::assets {
namespace {

// Flat stand-ins in each picture's main colour, until the artwork is painted.
QRgb mainColour(PictureId id) {
    switch (id) {
        case PictureId::Background: return qRgb(0xB0, 0xB0, 0xB0);
        case PictureId::PhotoCirrus: return qRgb(0x20, 0x40, 0xA0);
        case PictureId::PhotoAltocumulus: return qRgb(0xC0, 0xB0, 0x70);
        case PictureId::PhotoAltostratus: return qRgb(0xB0, 0x70, 0x30);
        case PictureId::PhotoCumulus: return qRgb(0x20, 0x50, 0xC0);
        case PictureId::PhotoStratocumulus: return qRgb(0xA0, 0xA0, 0xA0);
        case PictureId::PhotoNimbostratus: return qRgb(0x50, 0x40, 0x58);
        case PictureId::MapNorth:
        case PictureId::MapSouth: return qRgb(0xC0, 0x00, 0x00);
        case PictureId::ExplanationPanel: return qRgb(0xDF, 0xDF, 0xDF);
        case PictureId::ArrowRight:
        case PictureId::MarkerUp:
        case PictureId::MarkerDown: return qRgb(0xFF, 0x00, 0x00);
        case PictureId::ButtonClear:
        case PictureId::ButtonPhotos: return qRgb(0xC0, 0xC0, 0xC0);
        case PictureId::ScrewExit: return qRgb(0x30, 0x30, 0x30);
        case PictureId::DoorAjar:
        case PictureId::DoorOpen: return qRgb(0x00, 0xFF, 0xFF);
        case PictureId::PointerExit: return qRgb(0x00, 0xFF, 0x00);
        case PictureId::IconMain: return qRgb(0xFF, 0xFF, 0x00);
        case PictureId::IconHelp: return qRgb(0x80, 0x00, 0x80);
    }
    return qRgb(0, 0, 0);
}

}  // namespace

QImage paintPicture(PictureId id, int scale) {
    const PictureInfo& info = pictureInfo(id);
    const bool icon = info.kind == PictureKind::Icon;
    QImage image(info.width * scale, info.height * scale,
                 icon ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(icon ? Qt::transparent : QColor(mainColour(id)));
    if (icon) {
        QPainter p(&image);
        p.fillRect(QRect(4 * scale, 4 * scale, 24 * scale, 24 * scale), QColor(mainColour(id)));
    }
    return image;
}

QImage paintProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(QColor(mainColour(PictureId::IconMain)));
    return image;
}

}  // namespace nefelio::assets
