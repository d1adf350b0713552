#include "platform/qt/window_painter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/twips.h"

namespace nefelio::platform::qt {
namespace {

// A one-pixel line just inside the edge of `r`.
void drawSingleLineBorder(QPainter& painter, const QRectF& r, const QColor& colour) {
    painter.save();
    painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

// Stretches a framed picture across `target`: the frame's corners as they are, its
// edges along their length (each line is one colour along it), and what lies inside
// the frame scaled smoothly, so that none of its columns or rows is repeated.
void drawFramedStretched(QPainter& painter, const QRectF& target, const QImage& image,
                         int frameLines, int pictureWidth) {
    const int m = frameLines * image.width() / pictureWidth;  // in the picture's pixels
    const int w = image.width();
    const int h = image.height();
    const qreal f = frameLines;  // in logical pixels
    const QRectF t = target;
    const qreal innerW = t.width() - 2 * f;
    const qreal innerH = t.height() - 2 * f;
    struct Piece {
        QRect source;
        QRectF target;
    };
    const Piece frame[] = {
        {{0, 0, m, m}, {t.left(), t.top(), f, f}},
        {{w - m, 0, m, m}, {t.right() - f, t.top(), f, f}},
        {{0, h - m, m, m}, {t.left(), t.bottom() - f, f, f}},
        {{w - m, h - m, m, m}, {t.right() - f, t.bottom() - f, f, f}},
        {{m, 0, w - 2 * m, m}, {t.left() + f, t.top(), innerW, f}},
        {{m, h - m, w - 2 * m, m}, {t.left() + f, t.bottom() - f, innerW, f}},
        {{0, m, m, h - 2 * m}, {t.left(), t.top() + f, f, innerH}},
        {{w - m, m, m, h - 2 * m}, {t.right() - f, t.top() + f, f, innerH}},
    };
    for (const Piece& piece : frame) {
        painter.drawImage(piece.target, image, piece.source);
    }
    // A copy of its own, so that smoothing blends no frame colour into its edges.
    const QImage inner = image.copy(m, m, w - 2 * m, h - 2 * m);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(t.left() + f, t.top() + f, innerW, innerH), inner);
    painter.restore();
}

void paintImage(QPainter& painter, const ControlDesign& design, const QRectF& r,
                const QRectF& inside, qreal dpr) {
    const QImage& image = picture(design.picture, dpr);
    const assets::PictureInfo& info = assets::pictureInfo(design.picture);
    const bool stretch = design.stretched && inside.size() != QSizeF(info.width, info.height);
    if (stretch && info.frameLines > 0) {
        drawFramedStretched(painter, inside, image, info.frameLines, info.width);
    } else {
        // The picture's pixels into its logical size, or stretched across the control.
        const QRectF target =
            stretch ? inside : QRectF(inside.topLeft(), QSizeF(info.width, info.height));
        painter.drawImage(target, image, QRectF(image.rect()));
    }
    if (design.border) {
        drawSingleLineBorder(painter, r, toQColor(colours::kWindowText));
    }
}

void paintLabel(QPainter& painter, const Window& model, ControlId id, const QRectF& r) {
    const ControlDesign& design = model.controlDesign(id);
    if (design.background) {
        painter.fillRect(r, toQColor(*design.background));
    }
    if (design.border) {
        drawSingleLineBorder(painter, r, toQColor(colours::kWindowText));
    }
    const QRectF text = toPixelsF(model.contentRect(id));
    const QFont& font = toQFont(design.font);
    const QFontMetrics& fm = metricsOf(design.font);
    painter.save();
    // Within whatever clip the caller set: the window repaints one exposed rectangle at a time.
    painter.setClipRect(text, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(toQColor(model.textColour(id)));
    double baseline = text.top() + fm.ascent();
    for (const std::string& line : model.captionLines(id)) {
        painter.drawText(QPointF(text.left(), baseline),
                         QString::fromUtf8(line.data(), qsizetype(line.size())));
        baseline += fm.height();
    }
    painter.restore();
}

void paintShape(QPainter& painter, const ControlDesign& design, const QRectF& r) {
    painter.fillRect(r, toQColor(design.fill));
    drawSingleLineBorder(painter, r, toQColor(colours::kWindowText));
}

// Keyboard focus: a dotted line just inside the edge of the focused control, in the
// desktop's highlight colour over white, so that it shows on any picture or text.
void paintFocusIndicator(QPainter& painter, const QRectF& r) {
    const QRectF line = r.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(line);
    const QColor highlight =
        QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    painter.setPen(QPen(highlight, 1.0, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(line);
    painter.restore();
}

}  // namespace

QColor toQColor(Colour colour) {
    const QPalette palette = QGuiApplication::palette();
    switch (colour.system) {
        case SystemColour::WindowText:
            return palette.color(QPalette::Active, QPalette::WindowText);
        case SystemColour::ButtonText:
            return palette.color(QPalette::Active, QPalette::ButtonText);
        case SystemColour::ButtonFace:
            return palette.color(QPalette::Active, QPalette::Button);
        case SystemColour::None:
            break;
    }
    return QColor(colour.red, colour.green, colour.blue);
}

void paintWindow(QPainter& painter, const Window& model, qreal devicePixelRatio,
                 const QRectF& exposed) {
    const Size inside = model.design().inside;
    painter.fillRect(toPixelsF(Rect{0, 0, inside.width, inside.height}),
                     toQColor(model.design().background));
    for (std::size_t i = model.controlCount(); i-- > 0;) {
        const ControlId id{i};
        if (!model.isVisible(id)) {
            continue;
        }
        const ControlDesign& design = model.controlDesign(id);
        const QRectF r = toPixelsF(model.rect(id));
        if (!r.intersects(exposed)) {
            continue;
        }
        switch (design.kind) {
            case ControlKind::Image:
                paintImage(painter, design, r, toPixelsF(model.contentRect(id)), devicePixelRatio);
                break;
            case ControlKind::Label:
                paintLabel(painter, model, id, r);
                break;
            case ControlKind::Shape:
                paintShape(painter, design, r);
                break;
        }
    }
    const std::optional<ControlId> focus = model.focus();
    if (model.focusIndicatorShown() && focus && model.isVisible(*focus)) {
        paintFocusIndicator(painter, toPixelsF(model.rect(*focus)));
    }
}

}  // namespace nefelio::platform::qt
