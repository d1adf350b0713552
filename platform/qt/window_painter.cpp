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

void paintImage(QPainter& painter, const ControlDesign& design, const QRectF& r,
                const QRectF& inside, qreal dpr) {
    const QImage& image = picture(design.picture, dpr);
    const assets::PictureInfo& info = assets::pictureInfo(design.picture);
    // The picture's pixels into its logical size, or stretched across the control;
    // without smoothing, so that the frame lines of a photograph keep their colours.
    const QRectF target =
        design.stretched ? inside : QRectF(inside.topLeft(), QSizeF(info.width, info.height));
    painter.drawImage(target, image, QRectF(image.rect()));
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
