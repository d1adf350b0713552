// Review tool: lays every picture out at 1x and 2x, each with its name under it,
// and the program icon at the theme sizes, on a mid-grey sheet.
//
//   nefelio_contact_sheet OUT.png
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "assets/painter/picture_painter.h"
#include "assets/painter/tools/painting_tool.h"

using namespace nefelio::assets;

namespace {

// One entry on the sheet: a painted image and the line of text drawn under it.
struct Tile {
    QImage image;
    QString caption;
};

// Rows wrap so that tiles stay within this width; kGap is both the margin and the space between
// tiles, and kCaption is the height kept under each row for its captions.
constexpr int kSheetWidth = 2300;
constexpr int kGap = 16;
constexpr int kCaption = 18;

}  // namespace

int main(int argc, char** argv) {
    chooseOffscreenPlatform();
    QGuiApplication app(argc, argv);
    const std::optional<QString> out = singleArgument(argc, argv, "nefelio_contact_sheet OUT.png");
    if (!out) {
        return 2;
    }

    // Tiles are laid out in this order: each catalogue picture at every scale in turn, then the
    // program icon at each theme size.
    std::vector<Tile> tiles;
    for (const PictureInfo& info : kPictures) {
        for (int scale : kPictureScales) {
            tiles.push_back({paintPicture(info.id, scale),
                             QStringLiteral("%1 %2x").arg(nameOf(info)).arg(scale)});
        }
    }
    for (int size : kThemeIconSizes) {
        tiles.push_back({paintProgramIcon(size), QStringLiteral("program icon %1").arg(size)});
    }

    // Flow the tiles into rows.
    struct Placed {
        // Points into `tiles`, which does not change after this, so the pointer stays valid until
        // drawing ends.
        const Tile* tile;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (const Tile& tile : tiles) {
        // Even a narrow image takes at least 120 pixels of the row.
        const int width = std::max(tile.image.width(), 120);
        // A tile wraps only if it is not first in its row, so a tile wider than the sheet still
        // gets a row of its own. For example, a 1000-pixel tile at x = 1320 needs 1320 + 1000 + 16
        // = 2336 > 2300, so it moves down.
        if (x + width + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kCaption + kGap;
            rowHeight = 0;
        }
        placed.push_back({&tile, QPoint(x, y)});
        x += width + kGap;
        rowHeight = std::max(rowHeight, tile.image.height());
    }
    // The sheet ends below the last row's tallest image, its caption and one gap.
    const int height = y + rowHeight + kCaption + kGap;

    QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    QFont font;
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::black);
    for (const Placed& item : placed) {
        p.drawImage(item.at, item.tile->image);
        p.drawText(QRect(item.at.x(), item.at.y() + item.tile->image.height() + 2, 400, kCaption),
                   Qt::AlignLeft | Qt::AlignTop, item.tile->caption);
    }
    p.end();
    if (!sheet.save(*out, "PNG")) {
        std::fprintf(stderr, "nefelio_contact_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
