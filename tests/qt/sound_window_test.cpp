// The clear-screen sound in the real main window, under an X server (Xvfb) and on
// a private PulseAudio daemon, with the shipped chime in the program's folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>

#include "main_window/main_window.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/waiting_sound_player.h"
#include "platform/sound/module/sound_file.h"
#include "tests/qt/top_level.h"
#include "tests/support/private_pulse_server.h"

namespace nefelio {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using testing::topLevelNamed;

// Counts the window system's requests to draw a window (expose events) while on.
class ExposeCounter : public QObject {
  public:
    bool on = false;
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += on && event->type() == QEvent::Expose;
        return false;
    }
};

class ClearScreenSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(server.ready()) << server.log();
        // The program finds its sound in the folder it is started from.
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QStringLiteral(NEFELIO_PROGRAM_DIR)));
        window.start();
        widget = topLevelNamed(QStringLiteral("menu"));
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    }
    void TearDown() override {
        QDir::setCurrent(previousFolder);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPoint centreOf(std::string_view control) const {
        const platform::Rect r = window.model().rect(window.model().id(control));
        constexpr int k = platform::kTwipsPerPixel;
        return {1 + (r.left + r.width / 2) / k, 1 + (r.top + r.height / 2) / k};
    }
    bool shown(std::string_view control) const {
        return window.model().isVisible(window.model().id(control));
    }

    testing::PrivatePulseServer server;
    QString previousFolder;
    platform::qt::QtServices services{
        std::make_unique<platform::qt::WaitingSoundPlayer>(testing::builtSoundModule)};
    main_window::MainWindow window{services};
    QWidget* widget = nullptr;
};

TEST_F(ClearScreenSoundTest, AClickPlaysTheChimeToItsEndThenClearsAndHandlesWhatCameMeanwhile) {
    const std::optional<platform::sound::Sound> chime =
        platform::sound::readSoundFile("llamadat.wav");
    ASSERT_TRUE(chime.has_value()) << "no llamadat.wav beside the program";

    // While the chime plays, the window system takes the window off the screen and
    // puts it back, so that it has to be drawn anew; and the user clicks the
    // clear-screen button a second time.
    ExposeCounter exposures;
    widget->windowHandle()->installEventFilter(&exposures);
    const QPoint button = widget->mapToGlobal(centreOf("limpiatodo"));
    const QString id = QString::number(widget->winId());
    QProcess xdotool;
    bool photographsWhilePlaying = false;
    bool exposedWhilePlaying = false;
    QTimer::singleShot(100ms, [&] {
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("windowunmap"), QStringLiteral("--sync"), id,
                       QStringLiteral("windowmap"), QStringLiteral("--sync"), id,
                       QStringLiteral("mousemove"), QString::number(button.x()),
                       QString::number(button.y()), QStringLiteral("click"), QStringLiteral("1")});
    });
    QTimer::singleShot(500ms, [&] {
        photographsWhilePlaying = shown("cumus") && !shown("ponefoto");
        exposedWhilePlaying = widget->windowHandle()->isExposed();
    });

    std::chrono::milliseconds took{};
    const std::vector<float> recorded = testing::recordWhile(server.address(), *chime, [&] {
        const Clock::time_point start = Clock::now();
        exposures.on = true;
        QTest::mouseClick(widget, Qt::LeftButton, {}, centreOf("limpiatodo"));
        exposures.on = false;
        took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        // The sound has ended, and only then was the window cleared.
        EXPECT_FALSE(shown("cumus"));
        EXPECT_TRUE(shown("ponefoto"));
    });
    EXPECT_TRUE(testing::heard(recorded, *chime));
    EXPECT_GE(took, chime->duration());
    EXPECT_TRUE(photographsWhilePlaying);
    // The window was drawn again as soon as it was back, while the sound played.
    EXPECT_GE(exposures.count, 1);
    EXPECT_TRUE(exposedWhilePlaying);

    // The click made during the sound comes now, on the button that has taken the
    // clear-screen button's place: the photographs come back.
    if (xdotool.state() != QProcess::NotRunning) {
        xdotool.waitForFinished(5000);
    }
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("cumus"); }, 5000));
    EXPECT_FALSE(shown("ponefoto"));
}

}  // namespace
}  // namespace nefelio
