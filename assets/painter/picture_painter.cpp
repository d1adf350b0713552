/*
 * Sends each picture id to the painter for its kind and returns that painter's image unchanged.
 * The six cloud photograph ids share one call, and so do the five icon ids; each passes the id on,
 * so that one painter chooses among its pictures. Every other id has a painter of its own. Only a
 * value outside the listed enumerators gets past the switch, and it gets a null QImage. The
 * program icon is not a catalogue picture: its size goes straight to the main icon's art.
 */
#include "assets/painter/picture_painter.h"

#include "assets/painter/drawings/backdrop.h"
#include "assets/painter/drawings/icons.h"
#include "assets/painter/drawings/map.h"
#include "assets/painter/drawings/small_bitmaps.h"
#include "assets/painter/photographs/cloud_photos.h"

namespace nefelio::assets {

QImage paintPicture(PictureId id, int scale) {
    switch (id) {
        case PictureId::Background:
            return paintBackground(scale);
        case PictureId::ExplanationPanel:
            return paintExplanationPanel(scale);
        case PictureId::ScrewExit:
            return paintScrewExit(scale);
        case PictureId::PhotoCirrus:
        case PictureId::PhotoAltocumulus:
        case PictureId::PhotoAltostratus:
        case PictureId::PhotoCumulus:
        case PictureId::PhotoStratocumulus:
        case PictureId::PhotoNimbostratus:
            return paintCloudPhoto(id, scale);
        case PictureId::MapNorth:
            return paintMapPart(MapPart::North, scale);
        case PictureId::MapSouth:
            return paintMapPart(MapPart::South, scale);
        case PictureId::ArrowRight:
            return paintArrowRight(scale);
        case PictureId::MarkerUp:
            return paintMarkerUp(scale);
        case PictureId::MarkerDown:
            return paintMarkerDown(scale);
        case PictureId::ButtonClear:
            return paintButtonClear(scale);
        case PictureId::ButtonPhotos:
            return paintButtonPhotos(scale);
        case PictureId::DoorAjar:
        case PictureId::DoorOpen:
        case PictureId::PointerExit:
        case PictureId::IconMain:
        case PictureId::IconHelp:
            return paintIcon(id, scale);
    }
    // A default-constructed QImage is null, with zero width and height.
    return {};
}

QImage paintProgramIcon(int size) {
    return paintMainIconArt(size);
}

}  // namespace nefelio::assets
