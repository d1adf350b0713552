/*
 * Shows one control to Qt's accessibility layer and reads everything afresh on each call: text,
 * role and exposure from the window's accessibility table, the rectangle from the window model.
 * Without a table the control has no text and no role, and it reports itself invalid and
 * invisible. The press action goes to the window widget.
 */
#include "platform/qt/control_accessible.h"

#include "platform/qt/twips.h"
#include "platform/qt/window_accessible.h"
#include "platform/qt/window_widget.h"

namespace nefelio::platform::qt {

ControlAccessible::ControlAccessible(WindowAccessible& window, ControlId control)
    : window_(window), control_(control) {}

bool ControlAccessible::isValid() const {
    // A control stays valid only while its window has an accessibility table.
    return window_.accessibility() != nullptr;
}

QWindow* ControlAccessible::window() const {
    return window_.window();
}

QAccessibleInterface* ControlAccessible::parent() const {
    return &window_;
}

QString ControlAccessible::text(QAccessible::Text t) const {
    const WindowAccessibility* accessibility = window_.accessibility();
    if (!accessibility) {
        return {};
    }
    switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(accessibility->describe(control_).name);
        case QAccessible::Description:
            return QString::fromStdString(accessibility->describe(control_).description);
        default:
            return {};
    }
}

QRect ControlAccessible::rect() const {
    const WindowWidget& widget = window_.windowWidget();
    const Rect r = widget.model().rect(control_);
    // The model's twips become the pixels that cover them. These are shifted by the widget's
    // inside offset on both axes, and then the top-left is mapped to the screen.
    const QRect pixels = coveringPixels(r).translated(widget.insideOffset(), widget.insideOffset());
    return {widget.mapToGlobal(pixels.topLeft()), pixels.size()};
}

QAccessible::Role ControlAccessible::role() const {
    const WindowAccessibility* accessibility = window_.accessibility();
    if (!accessibility) {
        return QAccessible::NoRole;
    }
    switch (accessibility->describe(control_).role) {
        case AccessibleRole::StaticText:
            return QAccessible::StaticText;
        case AccessibleRole::PushButton:
            return QAccessible::Button;
        case AccessibleRole::Notification:
            return QAccessible::Notification;
        case AccessibleRole::Graphic:
            // Graphic breaks out of the switch, so any value the switch does not name also ends as
            // Graphic.
            break;
    }
    return QAccessible::Graphic;
}

QAccessible::State ControlAccessible::state() const {
    QAccessible::State state;
    const WindowAccessibility* accessibility = window_.accessibility();
    state.invisible = !accessibility || !accessibility->isExposed(control_) ||
                      !window_.windowWidget().isVisible();
    if (accessibility) {
        state.focusable = accessibility->isFocusable(control_);
        // A control counts as focused only while the window widget itself holds Qt's focus.
        state.focused = accessibility->focused() == control_ && window_.windowWidget().hasFocus();
    }
    return state;
}

bool ControlAccessible::takesClicks() const {
    // Whether a control takes clicks is read from the table's role, not from handlers bound in a
    // router.
    return role() == QAccessible::Button;
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && takesClicks()) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
}

QStringList ControlAccessible::actionNames() const {
    return takesClicks() ? QStringList{pressAction()} : QStringList{};
}

void ControlAccessible::doAction(const QString& actionName) {
    // The name and the role are checked again, because a client may ask for an action it was never
    // offered.
    if (actionName == pressAction() && takesClicks()) {
        window_.windowWidget().press(control_);
    }
}

}  // namespace nefelio::platform::qt
