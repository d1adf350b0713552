#include "platform/qt/window_widget.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <deque>

#include "platform/qt/qt_pictures.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_accessible.h"
#include "platform/qt/window_painter.h"

namespace nefelio::platform::qt {
namespace {

Qt::WindowFlags flagsFor(const WindowDesign& design) {
    if (design.titleBar) {
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    }
    return Qt::Window | Qt::FramelessWindowHint;
}

// The thin fixed border that a window without a title bar draws round its inside.
constexpr QColor kBorderColour{0x40, 0x40, 0x40};

// Handlers run one at a time, in every window: how many are running now (a handler
// that plays a sound waits in a local event loop), and the presses from assistive
// technology that came meanwhile, in order.
int handlersRunning = 0;
struct PendingPress {
    QPointer<WindowWidget> widget;
    ControlId control;
};
std::deque<PendingPress> pendingPresses;

// The key code the window's handlers receive (keys.h); 0 for a key they ignore.
int keyCode(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Escape:
            return kKeyEscape;
        case Qt::Key_Tab:
            return kKeyTab;
        case Qt::Key_Backtab:
            return kKeyBacktab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyEnter;
        case Qt::Key_Space:
            return kKeySpace;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Down:
            return kKeyDown;
        default:
            return event.text().isEmpty() ? 0 : event.text().front().unicode();
    }
}

}  // namespace

WindowWidget::WindowWidget(Window& model, WindowEvents& events)
    : QWidget(nullptr, flagsFor(model.design())),
      model_(model),
      events_(events),
      border_(model.design().titleBar ? 0 : 1) {
    installWindowAccessibleFactory();
    const WindowDesign& design = model.design();
    setObjectName(QString::fromUtf8(design.name.data(), qsizetype(design.name.size())));
    // A window without a caption (the frameless main window) is listed by the desktop
    // under the name assistive technology knows it by.
    std::string_view title = design.caption;
    if (title.empty() && events.accessibility()) {
        title = events.accessibility()->name();
    }
    setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
    setWindowIcon(iconOf(design.icon, devicePixelRatioF()));
    const QSize size = toPixels(design.inside) + QSize(2 * border_, 2 * border_);
    if (design.titleBar) {
        // A thin fixed border that still lets the window be maximised: no maximum
        // size, which would take the maximise button away, and a size kept fixed
        // otherwise (see resizeEvent).
        setMinimumSize(size);
        resize(size);
    } else {
        setFixedSize(size);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    if (design.titleBar) {
        // A window that the program shows again later takes the keyboard whenever it
        // comes to the front: the toolkit gives it to no window on its own there.
        setFocus(Qt::ActiveWindowFocusReason);
    }
    setCursor(Qt::ArrowCursor);
}

WindowWidget::~WindowWidget() {
    // The accessible interfaces read this widget: they go before it does, so that
    // nothing the toolkit asks while tearing the widget down reaches them.
    if (accessible_) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible_));
    }
}

void WindowWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (detached_) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Around the inside: the painted border, or the window's own background where
    // a maximised window is larger than its inside.
    const QColor around = border_ > 0 ? kBorderColour : toQColor(model_.design().background);
    // Each exposed rectangle on its own: a clip of one rectangle keeps the toolkit's
    // drawing of pictures, fills and text on its direct paths.
    for (const QRect& exposed : event->region()) {
        painter.setClipRect(exposed);
        painter.fillRect(exposed, around);
        painter.translate(border_, border_);
        paintWindow(painter, model_, devicePixelRatioF(),
                    QRectF(exposed).translated(-border_, -border_));
        painter.resetTransform();
    }
}

Point WindowWidget::toTwips(QPointF pos) const {
    return qt::toTwips(pos - QPointF(border_, border_));
}

std::optional<ControlId> WindowWidget::controlAt(QPointF pos) const {
    return model_.hitTest(toTwips(pos));
}

template <typename Event>
void WindowWidget::deliver(Event&& event) {
    // Nothing is compared, or built, unless assistive technology is running.
    const WindowAccessibility* accessibility =
        QAccessible::isActive() ? this->accessibility() : nullptr;
    WindowAccessibility::Snapshot before;
    if (accessibility) {
        before = accessibility->snapshot();
    }
    const std::optional<ControlId> focusBefore = model_.focus();
    ++handlersRunning;
    event();
    --handlersRunning;
    // A handler may have ended the program or let the window go.
    if (accessibility && !detached_) {
        announce(*this, accessibility->changesInReadingOrder(before, accessibility->snapshot()));
        if (model_.focus() != focusBefore) {
            announceFocus();
        }
    }
    while (handlersRunning == 0 && !pendingPresses.empty()) {
        const PendingPress next = pendingPresses.front();
        pendingPresses.pop_front();
        if (next.widget) {
            next.widget->press(next.control);
        }
    }
}

void WindowWidget::announceFocus() {
    // Not only while the toolkit counts the window as focused: keys reach it only when
    // it has the keyboard, and the toolkit may learn of that later than the keys come.
    if (!QAccessible::isActive() || detached_ || !isVisible()) {
        return;
    }
    announceFocusedControl(*this);
}

void WindowWidget::press(ControlId control) {
    if (detached_) {
        return;
    }
    if (handlersRunning > 0) {
        pendingPresses.push_back({this, control});
        return;
    }
    deliver([&] { events_.pressed(control); });
    afterEvent(mapFromGlobal(QCursor::pos()));
}

void WindowWidget::updateCursor(QPointF pos) {
    const std::optional<ControlId> target = controlAt(pos);
    const Pointer pointer = target ? model_.controlDesign(*target).pointer : Pointer::Arrow;
    switch (pointer) {
        case Pointer::Arrow:
            setCursor(Qt::ArrowCursor);
            break;
        case Pointer::UpArrow:
            setCursor(Qt::UpArrowCursor);
            break;
        case Pointer::Custom:
            setCursor(exitPointer(devicePixelRatioF()));
            break;
    }
}

void WindowWidget::repaintDamage() {
    for (const Rect& r : model_.takeDamage()) {
        // Whole pixels that cover the rectangle, and a pixel more for antialiased edges.
        update(coveringPixels(r).adjusted(-1, -1, 1, 1).translated(border_, border_));
    }
}

void WindowWidget::afterEvent(QPointF pos) {
    if (detached_) {
        return;
    }
    updateCursor(pos);
    repaintDamage();
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    if (detached_) {
        return;
    }
    const QPointF pos = event->position();
    deliver([&] { events_.pointerMoved(toTwips(pos)); });
    afterEvent(pos);
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
    if (detached_ || event->button() != Qt::LeftButton) {
        return;
    }
    const QPointF pos = event->position();
    deliver([&] { events_.pointerPressed(toTwips(pos)); });
    afterEvent(pos);
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click makes no second click: no control has a
    // double-click action, and a second click could undo the first (the button that
    // brings the photographs back uncovers the one that clears them). The handlers
    // never hear of that press, so its release is no click either.
    event->accept();
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (detached_ || event->button() != Qt::LeftButton) {
        return;
    }
    const QPointF pos = event->position();
    deliver([&] { events_.pointerReleased(toTwips(pos)); });
    afterEvent(pos);
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    const int code = keyCode(*event);
    if (code != 0 && !detached_) {
        deliver([&] { events_.keyPressed(code); });
        afterEvent(mapFromGlobal(QCursor::pos()));
    }
}

void WindowWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The window came to the front: a screen reader names it, then the control that
    // has the keyboard. The toolkit reports the window itself focused once this
    // handler returns, which would hide the control's report: it goes after that.
    if (model_.focus()) {
        QMetaObject::invokeMethod(
            this, [this] { announceFocus(); }, Qt::QueuedConnection);
    }
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only maximising changes the size of a window with a fixed border; a drag on
    // its edges that the window system allowed is undone.
    if (model_.design().titleBar &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        event->size() != minimumSize()) {
        resize(minimumSize());
    }
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    if (detached_ || !event->spontaneous()) {
        event->accept();  // the program's own closing
        return;
    }
    // The close button of a title bar, or the desktop asking (a key of the window
    // manager, a taskbar's menu, the end of the session): the window is gone.
    event->accept();
    events_.closedByUser();
}

}  // namespace nefelio::platform::qt
