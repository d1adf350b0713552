// Entry point of the adapter's tests: a QApplication on the offscreen platform
// unless the environment names another one (the real-window tests run under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/qt_startup.h"

int main(int argc, char** argv) {
    // Test discovery runs this binary without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (!nefelio::platform::qt::prepareDisplay()) {
        return 1;
    }
    QApplication app(argc, argv);
    nefelio::platform::qt::displayOpened();
    return RUN_ALL_TESTS();
}
