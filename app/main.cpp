// Nefelio: an amateur weather forecast from the cloud, the zone and the wind.
#include <QApplication>

#include "main_window/main_window.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_startup.h"
#include "platform/qt/waiting_sound_player.h"

int main(int argc, char** argv) {
    using namespace nefelio;
    if (!platform::qt::prepareDisplay()) {
        return 1;
    }
    QApplication app(argc, argv);
    platform::qt::displayOpened();
    QApplication::setApplicationName(QStringLiteral("nefelio"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nefelio"));
    QApplication::setDesktopFileName(QStringLiteral("org.nefelio.Nefelio"));
    QApplication::setWindowIcon(platform::qt::programIcon());

    int status = 0;
    {
        platform::qt::QtServices services(std::make_unique<platform::qt::WaitingSoundPlayer>());
        main_window::MainWindow mainWindow(services);
        mainWindow.start();
        status = QApplication::exec();
    }
    // The windows let go of by their owners are deleted by the event loop, which
    // has ended: delete them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
