/*
 * Implements the platform services on Qt. Each window the model asks for is a new WindowWidget,
 * handed back inside a QtNativeWindow that owns it through a guarded pointer. The services keep
 * their own guarded list of every widget so that quit can silence them all. Sound goes to the
 * optional player, and sizes are reported in twips.
 */
#include "platform/qt/qt_services.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/qt/twips.h"
#include "platform/qt/window_widget.h"

namespace nefelio::platform::qt {
namespace {

// Holds a QPointer, so every call turns into a no-op once the widget has been deleted elsewhere.
class QtNativeWindow : public NativeWindow {
  public:
    explicit QtNativeWindow(WindowWidget* widget) : widget_(widget) {}
    ~QtNativeWindow() override {
        if (widget_) {
            // The widget may be inside one of its own event handlers: let it go later.
            widget_->detach();
            widget_->hide();
            widget_->deleteLater();
        }
    }

    Size outerSize() const override {
        const QSize size = widget_ ? widget_->frameGeometry().size() : QSize();
        return toTwips(size);
    }
    void moveTo(Position p) override {
        if (widget_) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
            // Positions count from the primary screen's top-left corner: 1500 twips to the left is
            // 100 pixels.
            widget_->move(origin.x() + toPixels(p.left), origin.y() + toPixels(p.top));
        }
    }
    void show() override {
        if (!widget_) {
            return;
        }
        // As it was left: a minimised window comes back, a maximised one stays so.
        widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
        widget_->show();
        widget_->raise();
        widget_->activateWindow();
    }
    void hide() override {
        if (widget_) {
            widget_->hide();
        }
    }
    bool isVisible() const override { return widget_ && widget_->isVisible(); }

  private:
    QPointer<WindowWidget> widget_;
};

}  // namespace

QtServices::QtServices(std::unique_ptr<SoundPlayer> player) : player_(std::move(player)) {}

QtServices::~QtServices() = default;

std::unique_ptr<NativeWindow> QtServices::createWindow(Window& model, WindowEvents& events) {
    // The widget has no parent; the QtNativeWindow returned below is what deletes it.
    auto* widget = new WindowWidget(model, events);
    // Dead entries are dropped before each new one is added, so the list grows only with live
    // windows.
    std::erase_if(widgets_, [](const QPointer<WindowWidget>& w) { return w.isNull(); });
    widgets_.emplace_back(widget);
    return std::make_unique<QtNativeWindow>(widget);
}

Size QtServices::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 640 by 480 pixels is assumed, which is 9600 by 7200 twips.
    const QSize size = screen ? screen->geometry().size() : QSize(640, 480);
    return toTwips(size);
}

std::string QtServices::today() const {
    // A fixed format, whatever the regional settings.
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString();
}

void QtServices::playSound(std::string_view fileName) {
    if (player_) {
        player_->play(fileName);
    }
}

void QtServices::quit() {
    quitRequested_ = true;
    // Every window goes at once, and no further event reaches the program.
    for (const QPointer<WindowWidget>& widget : widgets_) {
        if (widget) {
            // Detaching first keeps any event still queued for the widget from reaching the model.
            widget->detach();
            widget->hide();
        }
    }
    QCoreApplication::exit(0);
}

}  // namespace nefelio::platform::qt
