// The real main window under an X server (Xvfb): placement, frame and ways out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "main_window/main_window.h"
#include "platform/qt/qt_services.h"

namespace nefelio {
namespace {

QWidget* topLevelNamed(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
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

    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto inside = [&](int x, int y) {
        return shown.pixel(int(x * shown.devicePixelRatio()) + 1,
                           int(y * shown.devicePixelRatio()) + 1);
    };
    // The bare right end of the green panel, and the red caption of the chosen wind.
    EXPECT_EQ(inside(470, 60), qRgb(0x00, 0x80, 0x00));
    const platform::Rect este = model.rect(model.id("este"));
    int red = 0;
    for (int y = este.top / 15 + 1; y < este.bottom() / 15 - 1; ++y) {
        for (int x = este.left / 15 + 1; x < este.right() / 15 - 1; ++x) {
            const QRgb c = inside(x, y);
            red += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
        }
    }
    EXPECT_GT(red, 10);
}

}  // namespace
}  // namespace nefelio
