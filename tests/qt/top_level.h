// The program's top-level windows, found by their names, in tests that run it in
// their own process.
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

namespace nefelio::testing {

// The visible top-level window named `name` ("menu", "ayuda"), or null.
inline QWidget* topLevelNamed(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

}  // namespace nefelio::testing
