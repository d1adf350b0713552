#include "platform/qt/qt_startup.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace nefelio::platform::qt {
namespace {

[[noreturn]] void failNoDisplay() {
    std::fprintf(stderr, "%s\n", kNoDisplayMessage);
    std::fflush(stderr);
    std::_Exit(1);  // no abort, no core dump
}

// While the application object is being built, the toolkit reports a missing
// display with warnings and then a fatal message that would abort the process.
void guardMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        failNoDisplay();
    }
}

}  // namespace

bool prepareDisplay(const DisplayRequest& request) {
    // Whole-number scale factors keep the pictures crisp on high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);

    // A window system named on the command line is the toolkit's to try.
    if (request.platform.empty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const bool x11 = !request.display.empty() || !qEnvironmentVariableIsEmpty("DISPLAY");
        const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        if (!x11 && !wayland) {
            std::fprintf(stderr, "%s\n", kNoDisplayMessage);
            return false;
        }
        // A Wayland window cannot place itself; through X11 (XWayland on a Wayland
        // desktop) the window is centred everywhere.
        if (x11) {
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
    }
    qInstallMessageHandler(guardMessages);
    return true;
}

void displayOpened() {
    qInstallMessageHandler(nullptr);
}

}  // namespace nefelio::platform::qt
