// One windowless control as assistive technology sees it: a child of its window's
// accessible interface with the role, name and description the window's table gives
// it, its rectangle on the screen, and, for a control that takes clicks, a press
// action that does what a click on it does.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

#include "platform/window.h"

namespace nefelio::platform::qt {

class WindowAccessible;

class ControlAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // `window` owns it and deletes it before it goes.
    ControlAccessible(WindowAccessible& window, ControlId control);

    ControlId control() const { return control_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    // In screen coordinates, like every rectangle assistive technology reads.
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    bool takesClicks() const;

    WindowAccessible& window_;
    ControlId control_;
};

}  // namespace nefelio::platform::qt
