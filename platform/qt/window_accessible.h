// A window widget as assistive technology sees it: a window named by its table whose
// children are the model's visible labels and images, in reading order. The toolkit
// asks for it (through the factory installed here) only when assistive technology
// does; each control's interface is made the first time it is asked for and kept,
// under one id, until the window goes.
#pragma once

#include <QAccessibleWidget>
#include <vector>

#include "platform/accessibility.h"

namespace nefelio::platform::qt {

class WindowWidget;

class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(WindowWidget& widget);
    ~WindowAccessible() override;

    WindowWidget& windowWidget() const { return widget_; }
    // What the window tells of its controls; null once it has been let go.
    const WindowAccessibility* accessibility() const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // The interface of a control, made on the first request.
    QAccessibleInterface* control(ControlId id) const;

  private:
    WindowWidget& widget_;
    // By control index; 0 until made. The toolkit's cache holds the interfaces.
    mutable std::vector<QAccessible::Id> controls_;
};

// Lets the toolkit make a WindowAccessible whenever it needs one for a WindowWidget.
void installWindowAccessibleFactory();

// Tells assistive technology what an event changed in the window: controls that
// appear or go, and new names and descriptions. A notification that appears or
// changes is read out.
void announce(WindowWidget& widget, const std::vector<AccessibleUpdate>& updates);

// Tells assistive technology which control of the window has keyboard focus.
void announceFocusedControl(WindowWidget& widget);

}  // namespace nefelio::platform::qt
