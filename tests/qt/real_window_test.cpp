// The real main window under an X server (Xvfb): placement, frame and ways out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "help_window/help_window.h"
#include "main_window/main_window.h"
#include "platform/qt/qt_services.h"
#include "tests/qt/top_level.h"
#include "tests/support/desktop.h"

namespace nefelio {
namespace {

using e2e::isDark;
using e2e::isLime;
using e2e::isPaleYellow;
using e2e::isRed;
using testing::topLevelNamed;

// Asks a window to close as a window manager does, and waits for it to go.
void askToClose(const QWidget* window) {
    e2e::askToClose(window->winId());
    EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }, 10000));
}

int visibleTopLevels() {
    int n = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        n += widget->isVisible() ? 1 : 0;
    }
    return n;
}

class RealWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        window.start();
        widget = topLevelNamed(QStringLiteral("menu"));
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    }
    void TearDown() override {
        // Windows let go of by the services are deleted by the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPoint centreOf(std::string_view control) const {
        const platform::Rect r = window.model().rect(window.model().id(control));
        constexpr int k = platform::kTwipsPerPixel;
        return {1 + (r.left + r.width / 2) / k, 1 + (r.top + r.height / 2) / k};
    }

    // What the screen shows of the window now, in logical pixels of its inside: what
    // was repainted, not what a fresh paint would give.
    QImage shown() const {
        const QRect frame = widget->frameGeometry();
        QImage image = QGuiApplication::primaryScreen()
                           ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
        const qreal dpr = image.devicePixelRatio();
        image = image.scaled(int(image.width() / dpr), int(image.height() / dpr));
        return image.copy(1, 1, image.width() - 2, image.height() - 2);
    }
    // How many pixels of a control's rectangle satisfy `test`.
    int countIn(const QImage& image, std::string_view control, bool (*test)(QRgb)) const {
        const platform::Rect r = window.model().rect(window.model().id(control));
        constexpr int k = platform::kTwipsPerPixel;
        return e2e::countIn(
            image,
            QRect(QPoint(r.left / k, r.top / k), QPoint(r.right() / k - 1, r.bottom() / k - 1)),
            test);
    }
    // Moves the pointer as a person does, and lets the window repaint.
    void moveTo(QPoint p, QWidget* over = nullptr) {
        QTest::mouseMove(over ? over : widget, p);
        QTest::qWait(30);
    }
    // The help window's widget, once open, and the centre of one of its controls.
    QWidget* help() const { return topLevelNamed(QStringLiteral("ayuda")); }
    QPoint helpCentreOf(std::string_view control) const {
        const platform::Window& model = window.help()->model();
        const platform::Rect r = model.rect(model.id(control));
        constexpr int k = platform::kTwipsPerPixel;
        return {(r.left + r.width / 2) / k, (r.top + r.height / 2) / k};
    }
    QImage helpShown() const {
        QWidget* w = help();
        const QRect g = w->geometry();
        QImage image = QGuiApplication::primaryScreen()
                           ->grabWindow(0, g.x(), g.y(), g.width(), g.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
        const qreal dpr = image.devicePixelRatio();
        return image.scaled(int(image.width() / dpr), int(image.height() / dpr));
    }
    void openHelp() {
        QTest::mouseClick(widget, Qt::LeftButton, {}, centreOf("titulo"));
        QTest::qWait(30);
        ASSERT_NE(help(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help()));
    }

    platform::qt::QtServices services;
    main_window::MainWindow window{services};
    QWidget* widget = nullptr;
};

TEST_F(RealWindowTest, ShowsAFramelessFixedWindowCentredOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = widget->frameGeometry();
    EXPECT_EQ(widget->size(), QSize(548, 405));  // 546 x 403 inside a one-pixel border
    EXPECT_TRUE(widget->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
    // Equal margins, but for the half pixel the window system rounds.
    const int left = frame.left() - screen.left();
    const int right = screen.right() - frame.right();
    const int top = frame.top() - screen.top();
    const int bottom = screen.bottom() - frame.bottom();
    EXPECT_LE(std::abs(left - right), 1) << left << " " << right;
    EXPECT_LE(std::abs(top - bottom), 1) << top << " " << bottom;
}

TEST_F(RealWindowTest, EscEndsTheProgram) {
    QTest::keyClick(widget, Qt::Key_A);
    EXPECT_FALSE(services.quitRequested());
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_TRUE(services.quitRequested());
    EXPECT_FALSE(widget->isVisible());
}

TEST_F(RealWindowTest, TheDesktopsRequestToCloseEndsTheProgram) {
    // The main window alone: the program ends through its own way out, not only
    // because the toolkit quits once its last window has gone.
    askToClose(widget);
    EXPECT_TRUE(services.quitRequested());
    EXPECT_EQ(visibleTopLevels(), 0);
}

TEST_F(RealWindowTest, TheDesktopsRequestToCloseEndsTheProgramWithTheHelpWindowOpen) {
    ASSERT_NO_FATAL_FAILURE(openHelp());
    askToClose(widget);
    EXPECT_TRUE(services.quitRequested());
    EXPECT_EQ(visibleTopLevels(), 0);
}

TEST_F(RealWindowTest, AClickOnTheCornerScrewEndsTheProgram) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, centreOf("altocumu"));
    EXPECT_FALSE(services.quitRequested());
    QTest::mouseClick(widget, Qt::LeftButton, {}, centreOf("salir"));
    EXPECT_TRUE(services.quitRequested());
}

TEST_F(RealWindowTest, ACloudAndAWindShowTheForecastOnTheGreenPanel) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, centreOf("cumus"));
    QTest::mouseClick(widget, Qt::LeftButton, {}, centreOf("este"));
    const platform::Window& model = window.model();
    EXPECT_EQ(model.caption(model.id("respues1")), " Chubascos probables ");
    EXPECT_EQ(model.caption(model.id("respues2")), " Chubascos aislados ");

    QTest::qWait(30);
    const QImage image = shown();
    // The bare right end of the green panel, and the red caption of the chosen wind.
    EXPECT_EQ(image.pixel(470, 60), qRgb(0x00, 0x80, 0x00));
    EXPECT_GT(countIn(image, "este", isRed), 10);
}

TEST_F(RealWindowTest, ThePointerOverACloudShowsItsNameAndExplanation) {
    moveTo(centreOf("cumus"));
    const QImage over = shown();
    const platform::Window& model = window.model();
    EXPECT_EQ(model.caption(model.id("forma")), "Cúmulos");
    // The green name with its dark shadow, and dark text on the grey panel.
    EXPECT_GT(countIn(over, "forma", isLime), 40);
    EXPECT_GT(countIn(over, "sombraforma", isDark), 40);
    EXPECT_GT(countIn(over, "explica", isDark), 300);
    EXPECT_GT(countIn(over, "explica", e2e::isPanelGrey), 3000);

    moveTo(QPoint(20, 250));  // the background beside the map
    const QImage after = shown();
    EXPECT_LT(countIn(after, "forma", isLime), 5);
    EXPECT_LT(countIn(after, "explica", e2e::isPanelGrey), 50);
}

TEST_F(RealWindowTest, TheHelpLinkTurnsRedWithItsHint) {
    EXPECT_EQ(countIn(shown(), "titulo", isRed), 0);
    moveTo(centreOf("titulo"));
    const QImage over = shown();
    EXPECT_GT(countIn(over, "titulo", isRed), 40);
    EXPECT_GT(countIn(over, "info", isPaleYellow), 100);
    moveTo(QPoint(20, 250));
    EXPECT_EQ(countIn(shown(), "titulo", isRed), 0);
}

TEST_F(RealWindowTest, TheDoorOpensUnderThePointerAndItsClickEndsTheProgram) {
    const QImage closed = shown();
    moveTo(centreOf("salida"));
    const QImage open = shown();
    const platform::Rect door = window.model().rect(window.model().id("salida"));
    const QRect doorPixels(door.left / 15, door.top / 15, door.width / 15, door.height / 15);
    EXPECT_NE(closed.copy(doorPixels), open.copy(doorPixels));
    EXPECT_GT(countIn(open, "cierra", isPaleYellow), 100);
    EXPECT_FALSE(services.quitRequested());
    QTest::mouseClick(widget, Qt::LeftButton, {}, centreOf("salida"));
    EXPECT_TRUE(services.quitRequested());
}

TEST_F(RealWindowTest, TheHelpLinkOpensTheHelpWindowBesideTheMainWindow) {
    ASSERT_NO_FATAL_FAILURE(openHelp());
    QWidget* helpWidget = help();
    EXPECT_EQ(helpWidget->windowTitle(), QStringLiteral("Un poco de Ayuda"));
    EXPECT_EQ(helpWidget->size(), QSize(255, 436));
    EXPECT_EQ(helpWidget->frameGeometry().topLeft(), QPoint(15, 40));
    EXPECT_EQ(visibleTopLevels(), 2);

    // The main window still answers clicks.
    QTest::mouseClick(widget, Qt::LeftButton, {}, centreOf("cumus"));
    EXPECT_EQ(window.model().caption(window.model().id("meteo")), "cumulus");

    // The panels, with a hint over its caption while the pointer rests on an element.
    moveTo(helpCentreOf("Image1"), helpWidget);
    const QImage over = helpShown();
    EXPECT_EQ(over.pixel(5, 400), qRgb(0xFF, 0xFF, 0xC0));    // the pale yellow window
    EXPECT_EQ(over.pixel(236, 165), qRgb(0xC0, 0xC0, 0xC0));  // a bare part of a panel
    const auto captionArea = [&](const QImage& image) {
        return image.copy(QRect(helpCentreOf("Label1") - QPoint(60, 5), QSize(120, 10)));
    };
    moveTo(QPoint(3, 3), helpWidget);
    const QImage without = helpShown();
    EXPECT_NE(captionArea(over), captionArea(without));

    // Open the door, hide with a click on the open door: it comes back as it was left.
    moveTo(helpCentreOf("salida1"), helpWidget);
    EXPECT_TRUE(window.help()->model().isVisible(window.help()->model().id("cierra")));
    QTest::mouseClick(helpWidget, Qt::LeftButton, {}, helpCentreOf("salida2"));
    QTest::qWait(30);
    EXPECT_FALSE(helpWidget->isVisible());
    ASSERT_NO_FATAL_FAILURE(openHelp());
    ASSERT_EQ(help(), helpWidget);
    EXPECT_FALSE(window.help()->model().isVisible(window.help()->model().id("salida1")));

    // A click on the bare window hides it; Esc on it hides it too.
    QTest::mouseClick(helpWidget, Qt::LeftButton, {}, QPoint(5, 400));
    EXPECT_FALSE(helpWidget->isVisible());
    ASSERT_NO_FATAL_FAILURE(openHelp());
    QTest::keyClick(helpWidget, Qt::Key_Escape);
    EXPECT_FALSE(helpWidget->isVisible());
    EXPECT_FALSE(services.quitRequested());

    // Esc on the main window ends everything.
    ASSERT_NO_FATAL_FAILURE(openHelp());
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_TRUE(services.quitRequested());
    EXPECT_EQ(visibleTopLevels(), 0);
}

TEST_F(RealWindowTest, TheHelpWindowsCloseButtonDiscardsIt) {
    ASSERT_NO_FATAL_FAILURE(openHelp());
    QWidget* first = help();
    moveTo(helpCentreOf("norte"), first);
    askToClose(first);
    EXPECT_EQ(help(), nullptr);
    EXPECT_FALSE(services.quitRequested());
    EXPECT_TRUE(widget->isVisible());

    ASSERT_NO_FATAL_FAILURE(openHelp());
    const platform::Window& model = window.help()->model();
    EXPECT_FALSE(model.isVisible(model.id("viento")));
    EXPECT_EQ(help()->frameGeometry().topLeft(), QPoint(15, 40));
    EXPECT_EQ(visibleTopLevels(), 2);
}

}  // namespace
}  // namespace nefelio
