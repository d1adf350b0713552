#include "platform/qt/qt_pictures.h"

#include <QFile>
#include <array>
#include <cmath>
#include <map>

// Resources must be initialised from outside any namespace.
static void initPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace nefelio::platform::qt {
namespace {

using assets::PictureId;

void initResources() {
    static const bool done = [] {
        initPictureResources();
        return true;
    }();
    (void)done;
}

QString resourcePath(PictureId id, int scale) {
    const auto name = assets::pictureInfo(id).name;
    const QString base =
        QStringLiteral(":/pictures/") + QString::fromLatin1(name.data(), qsizetype(name.size()));
    return scale == 1 ? base + ".png" : base + QStringLiteral("@%1x.png").arg(scale);
}

int scaleFor(qreal devicePixelRatio) {
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

}  // namespace

const QPixmap& picture(PictureId id, qreal devicePixelRatio) {
    initResources();
    static std::map<std::pair<PictureId, int>, QPixmap> cache;
    const int scale = scaleFor(devicePixelRatio);
    auto [it, inserted] = cache.try_emplace({id, scale});
    if (inserted) {
        QPixmap pixmap(resourcePath(id, scale));
        if (pixmap.isNull()) {
            // Cannot happen with a complete build; draw nothing rather than fail.
            const auto& info = assets::pictureInfo(id);
            pixmap = QPixmap(info.width * scale, info.height * scale);
            pixmap.fill(Qt::transparent);
        }
        pixmap.setDevicePixelRatio(scale);
        it->second = pixmap;
    }
    return it->second;
}

QIcon iconOf(PictureId id) {
    QIcon icon;
    for (int scale : assets::kPictureScales) {
        QPixmap pixmap = picture(id, scale);
        pixmap.setDevicePixelRatio(1);  // an icon's sizes are in device pixels
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon programIcon() {
    initResources();
    QIcon icon = iconOf(PictureId::IconMain);
    for (int size : assets::kThemeIconSizes) {
        const QString path = QStringLiteral(":/pictures/program_icon_%1.png").arg(size);
        if (QFile::exists(path)) {
            icon.addFile(path, QSize(size, size));
        }
    }
    return icon;
}

QCursor exitPointer(qreal devicePixelRatio) {
    const QPixmap& pixmap = picture(PictureId::PointerExit, devicePixelRatio);
    // The hot spot is counted in the pixmap's own pixels, and high-density screens
    // get the 2x art.
    const qreal scale = pixmap.devicePixelRatio();
    return QCursor(pixmap, qRound(assets::kPointerExitHotSpotX * scale),
                   qRound(assets::kPointerExitHotSpotY * scale));
}

}  // namespace nefelio::platform::qt
