// The floor the program's start-up is measured against: a bare frameless Qt window
// of the main window's size that paints one filled rectangle and one line of text.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

// The main window's inside (546 x 403 pixels) and its one-pixel border.
constexpr int kWidth = 548;
constexpr int kHeight = 405;

class ReferenceWindow : public QWidget {
  public:
    ReferenceWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setFixedSize(kWidth, kHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(Qt::blue);
        painter.drawText(QPointF(20, 30), QStringLiteral("Nubes, viento y zona"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ReferenceWindow window;
    window.show();
    return QApplication::exec();
}
