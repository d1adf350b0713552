/*
 * Serves the built-in pictures as images that point straight at the program's embedded pixel data,
 * one cached image for each picture and scale. Callers pick the scale through the screen's device
 * pixel ratio; icons and the exit pointer are built from the same cached images. Nothing is loaded
 * up front: each image is wrapped the first time it is asked for.
 */
#include "platform/qt/qt_pictures.h"

#include <QGuiApplication>
#include <QPixmap>
#include <array>

#include "assets/embedded_pixels.h"
#include "assets/picture_pixels.h"

namespace nefelio::platform::qt {
namespace {

using assets::PictureId;
using assets::PictureInfo;

QImage wrapEmbedded(const PictureInfo& info, int scale) {
    const int width = info.width * scale;
    const int height = info.height * scale;
    // Bitmaps carry no alpha and are read as opaque RGB; every other kind has premultiplied alpha.
    const QImage::Format format = info.kind == assets::PictureKind::Bitmap
                                      ? QImage::Format_RGB32
                                      : QImage::Format_ARGB32_Premultiplied;
    // The offsets only hold when both tables have the same size.
    if (assets::embeddedPixelsBytes() != assets::picturePixelsBytes()) {
        // Cannot happen with a complete build; draw nothing rather than fail.
        QImage blank(width, height, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
    // A read-only image over the program's data: no copy, no decoding.
    return QImage(assets::embeddedPixels() + assets::pictureOffset(info.id, scale), width, height,
                  qsizetype(width * assets::kBytesPerPixel), format);
}

}  // namespace

// For example, a ratio of 1.25 gives 1, while 1.5 and 3.0 both give 2.
int pictureScale(qreal devicePixelRatio) {
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

const QImage& picture(PictureId id, qreal devicePixelRatio) {
    static std::array<std::array<QImage, assets::kPictureScales.size()>, assets::kPictures.size()>
        images;
    const int scale = pictureScale(devicePixelRatio);
    // Scale 1 takes slot 0 and scale 2 takes slot 1; a null image marks a slot not yet wrapped.
    QImage& image = images[static_cast<std::size_t>(id)][std::size_t(scale - 1)];
    if (image.isNull()) {
        image = wrapEmbedded(assets::pictureInfo(id), scale);
    }
    return image;
}

QIcon iconOf(PictureId id, qreal devicePixelRatio) {
    // An icon's sizes are in device pixels.
    return QIcon(QPixmap::fromImage(picture(id, devicePixelRatio)));
}

QIcon programIcon() {
    return iconOf(PictureId::IconMain, qApp ? qApp->devicePixelRatio() : 1.0);
}

// The pixmap's pixel ratio is set to the scale, so a scale-2 picture shows at its logical size.
QCursor exitPointer(qreal devicePixelRatio) {
    const int scale = pictureScale(devicePixelRatio);
    QPixmap pixmap = QPixmap::fromImage(picture(PictureId::PointerExit, devicePixelRatio));
    pixmap.setDevicePixelRatio(scale);
    // The hot spot is counted in the pixmap's own pixels.
    return QCursor(pixmap, assets::kPointerExitHotSpotX * scale,
                   assets::kPointerExitHotSpotY * scale);
}

}  // namespace nefelio::platform::qt
