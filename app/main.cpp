// Nefelio: an amateur weather forecast from the cloud, the zone and the wind.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "main_window/main_window.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_startup.h"
#include "platform/qt/waiting_sound_player.h"

namespace {

// Prints the answer to --help, --version or a refused command line and gives the
// status to exit with: 1 when the answer cannot be written out whole (a full disk, a
// closed pipe), as GNU programs do.
int answer(const nefelio::app::CommandLineAnswer& answer) {
    std::fputs(answer.standardError.c_str(), stderr);
    if (std::fputs(answer.standardOutput.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::fputs("nefelio: no se puede escribir en la salida estándar\n", stderr);
        return 1;
    }
    return answer.exitStatus;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace nefelio;
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const app::CommandLine commandLine = app::readCommandLine(arguments);
    if (commandLine.answer) {
        return answer(*commandLine.answer);
    }
    if (!platform::qt::prepareDisplay({commandLine.platform, commandLine.display})) {
        return 1;
    }
    QApplication app(argc, argv);
    platform::qt::displayOpened();
    QApplication::setApplicationName(QStringLiteral("nefelio"));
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
