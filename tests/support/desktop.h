// What a person and a desktop do to a program on an X server, for tests: move the
// pointer, click, press keys (through xdotool), look at the screen, and ask a
// window to close as a window manager does.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace nefelio::e2e {

// Each call works on the X display named by `display` (":3"), or on the test's own
// display when it is empty.

// Runs xdotool with these arguments and returns what it printed; fails the test if
// it could not run.
QString xdotool(const QStringList& arguments, const QString& display = {});

// The visible top-level windows of a process, with their places on the screen.
struct TopLevel {
    unsigned long id = 0;
    QRect geometry;
};
std::vector<TopLevel> windowsOf(qint64 pid, const QString& display = {});

// The part of the screen at `area`, one image pixel a screen pixel.
QImage screenAt(const QRect& area, const QString& display = {});

// What a person looks for on the screen: pixels of a colour, counted in an area.
bool isRed(QRgb c);
bool isLime(QRgb c);
bool isDark(QRgb c);
// The grey of the explanation panel, and the pale yellow of the hints.
bool isPanelGrey(QRgb c);
bool isPaleYellow(QRgb c);
int countIn(const QImage& image, const QRect& area, bool (*test)(QRgb));

// Sends the window what a window manager sends when its close button is pressed or
// the desktop asks it to close (WM_DELETE_WINDOW).
void askToClose(unsigned long window, const QString& display = {});

// An X server of its own, with a screen of the given size, while the object lives.
class XServer {
  public:
    explicit XServer(QSize screen);
    ~XServer();
    const QString& display() const { return display_; }

  private:
    QProcess* process_;
    QString display_;
};

}  // namespace nefelio::e2e
