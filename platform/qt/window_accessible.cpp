/*
 * Builds what assistive technology sees of a WindowWidget. The installed factory answers the
 * toolkit's request for the widget, and the window interface then registers itself on that widget.
 * It answers child queries from the WindowAccessibility list of exposed controls. Control
 * interfaces are made lazily by control(), registered with the toolkit, and kept by id per control
 * index until the window interface is destroyed, which deletes them. announce and
 * announceFocusedControl turn model changes into toolkit events on those interfaces; they first
 * fetch the window interface through the toolkit, which may build it through the factory.
 */
#include "platform/qt/window_accessible.h"

#include <algorithm>

#include "platform/qt/control_accessible.h"
#include "platform/qt/window_widget.h"

namespace nefelio::platform::qt {
namespace {

QAccessibleInterface* windowAccessibleFactory(const QString&, QObject* object) {
    // WindowWidget declares no meta-object of its own, so its class name is QWidget's.
    auto* widget = dynamic_cast<WindowWidget*>(object);
    // Any other object gets null, so the toolkit tries its other factories.
    return widget ? new WindowAccessible(*widget) : nullptr;
}

void send(QAccessibleInterface* target, QAccessible::Event type) {
    QAccessibleEvent event(target, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

WindowAccessible::WindowAccessible(WindowWidget& widget)
    : QAccessibleWidget(&widget, QAccessible::Window), widget_(widget) {
    // The widget's destructor uses this pointer to delete the interface before the widget itself
    // goes.
    widget_.accessible_ = this;
}

WindowAccessible::~WindowAccessible() {
    // Cleared first, so the widget never deletes an interface that is already being destroyed.
    widget_.accessible_ = nullptr;
    for (const QAccessible::Id id : controls_) {
        if (id != 0) {
            // A slot holding 0 was never asked for, so there is nothing registered to delete.
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

const WindowAccessibility* WindowAccessible::accessibility() const {
    return widget_.accessibility();
}

int WindowAccessible::childCount() const {
    const WindowAccessibility* a = accessibility();
    return a ? static_cast<int>(a->exposed().size()) : 0;
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    const WindowAccessibility* a = accessibility();
    if (!a || index < 0) {
        return nullptr;
    }
    // A fresh copy of the list on each call; a negative index was rejected above, and one past the
    // end gives null.
    const std::vector<ControlId> exposed = a->exposed();
    return std::size_t(index) < exposed.size() ? control(exposed[std::size_t(index)]) : nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* control = dynamic_cast<const ControlAccessible*>(child);
    const WindowAccessibility* a = accessibility();
    // A control of another window, or any other kind of interface, is not a child here.
    if (!control || control->parent() != this || !a) {
        return -1;
    }
    const std::vector<ControlId> exposed = a->exposed();
    const auto found = std::find(exposed.begin(), exposed.end(), control->control());
    return found == exposed.end() ? -1 : static_cast<int>(found - exposed.begin());
}

QAccessibleInterface* WindowAccessible::childAt(int x, int y) const {
    if (!accessibility()) {
        return nullptr;
    }
    // The control a click there would reach: the front-most visible label or image.
    const std::optional<ControlId> hit = widget_.controlAt(widget_.mapFromGlobal(QPoint(x, y)));
    // A point over the bare window, or over no visible control, gives null rather than the window.
    return hit ? control(*hit) : nullptr;
}

QAccessibleInterface* WindowAccessible::focusChild() const {
    const WindowAccessibility* a = accessibility();
    const std::optional<ControlId> focused = a ? a->focused() : std::nullopt;
    return focused ? control(*focused) : nullptr;
}

QString WindowAccessible::text(QAccessible::Text t) const {
    const WindowAccessibility* a = accessibility();
    if (t == QAccessible::Name && a) {
        return QString::fromStdString(a->name());
    }
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* WindowAccessible::control(ControlId id) const {
    if (controls_.empty()) {
        // Sized once, on the first request, to one slot per model control; id.index must be below
        // that count.
        controls_.resize(widget_.model().controlCount());
    }
    QAccessible::Id& made = controls_[id.index];
    if (made == 0) {
        made = QAccessible::registerAccessibleInterface(
            new ControlAccessible(const_cast<WindowAccessible&>(*this), id));
    }
    return QAccessible::accessibleInterface(made);
}

void installWindowAccessibleFactory() {
    QAccessible::installFactory(windowAccessibleFactory);
}

void announce(WindowWidget& widget, const std::vector<AccessibleUpdate>& updates) {
    if (updates.empty()) {
        return;
    }
    // Building the window interface here if the toolkit has none yet, so announcements never go to
    // a widget without one.
    auto* window = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&widget));
    if (!window) {
        return;
    }
    for (const AccessibleUpdate& update : updates) {
        QAccessibleInterface* control = window->control(update.control);
        switch (update.change) {
            case AccessibleChange::Shown:
                // A new child of the window, and one that shows.
                send(control, QAccessible::ObjectCreated);
                send(control, QAccessible::ObjectShow);
                break;
            case AccessibleChange::Hidden:
                // The reverse of Shown. The interface stays registered, so the same one is reused
                // if the control shows again.
                send(control, QAccessible::ObjectHide);
                send(control, QAccessible::ObjectDestroyed);
                break;
            case AccessibleChange::Renamed:
                send(control, QAccessible::NameChanged);
                // Screen readers read a notification out as it shows, not as it
                // changes: it shows anew.
                if (control->role() == QAccessible::Notification) {
                    send(control, QAccessible::ObjectHide);
                    send(control, QAccessible::ObjectShow);
                }
                break;
            case AccessibleChange::Redescribed:
                send(control, QAccessible::DescriptionChanged);
                break;
        }
    }
}

void announceFocusedControl(WindowWidget& widget) {
    auto* window = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&widget));
    QAccessibleInterface* focused = window ? window->focusChild() : nullptr;
    if (!focused) {
        return;
    }
    // Sent on the window with the child's index: the toolkit then reports the child
    // focused (and the one before it no longer), which screen readers speak.
    QAccessibleEvent event(&widget, QAccessible::Focus);
    // A focused control missing from the exposed list gives index -1.
    event.setChild(window->indexOfChild(focused));
    QAccessible::updateAccessibility(&event);
}

}  // namespace nefelio::platform::qt
