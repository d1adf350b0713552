/*
 * Drives X displays for end-to-end tests. xdotool finds a process's visible windows and their
 * geometry; screen pixels come through Qt for the program's own display or straight from another
 * server's root window over xcb; colour predicates count matching pixels in an area; askToClose
 * sends a window the close request a window manager would. XServer starts a private Xvfb on a free
 * display number and stops it on destruction, and its display string directs the other functions
 * at that server.
 */
#include "tests/support/desktop.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <cstdlib>
#include <cstring>

namespace nefelio::e2e {

namespace {

// An empty display stands for the one named by the DISPLAY variable.
QByteArray displayName(const QString& display) {
    return display.isEmpty() ? qgetenv("DISPLAY") : display.toUtf8();
}

}  // namespace

// Runs xdotool with DISPLAY set to the given display, or inherited when none is given; a run that
// crashes or takes over 20 s is recorded as a failure, and whatever it printed is still returned.
QString xdotool(const QStringList& arguments, const QString& display) {
    QProcess process;
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        process.setProcessEnvironment(env);
    }
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "xdotool " << arguments.join(' ').toStdString() << " did not finish";
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<TopLevel> windowsOf(qint64 pid, const QString& display) {
    std::vector<TopLevel> windows;
    // xdotool prints one window id per line.
    const QString ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--pid"), QString::number(pid)},
                                display);
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
        const QString shell =
            xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id}, display);
        QRect geometry;
        for (const QString& line : shell.split('\n', Qt::SkipEmptyParts)) {
            // The text after the first '=', e.g. "640" from "WIDTH=640".
            const QString value = line.section('=', 1);
            if (line.startsWith(QStringLiteral("X="))) {
                geometry.moveLeft(value.toInt());
            } else if (line.startsWith(QStringLiteral("Y="))) {
                geometry.moveTop(value.toInt());
            } else if (line.startsWith(QStringLiteral("WIDTH="))) {
                geometry.setWidth(value.toInt());
            } else if (line.startsWith(QStringLiteral("HEIGHT="))) {
                geometry.setHeight(value.toInt());
            }
        }
        // Qt keeps an unmapped helper window; only windows with a size count.
        if (geometry.width() > 1 && geometry.height() > 1) {
            // The id is parsed as the decimal number xdotool prints.
            windows.push_back({id.toULong(), geometry});
        }
    }
    return windows;
}

QImage screenAt(const QRect& area, const QString& display) {
    if (display.isEmpty()) {
        // Window 0 grabs from the root, so the area is in screen coordinates.
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Another server: read its root window's pixels (24-bit screens, 32 bits a pixel).
    xcb_connection_t* c = xcb_connect(displayName(display).constData(), nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Plane mask ~0u asks for every plane; the area is cut to the 16-bit fields the request
    // carries.
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, std::int16_t(area.x()),
                      std::int16_t(area.y()), std::uint16_t(area.width()),
                      std::uint16_t(area.height()), ~0u),
        nullptr);
    QImage image;
    if (reply != nullptr) {
        // The QImage only points at the reply's buffer, so its pixels are copied before the reply
        // is freed.
        image = QImage(xcb_get_image_data(reply), area.width(), area.height(), QImage::Format_RGB32)
                    .copy();
        std::free(reply);
    }
    xcb_disconnect(c);
    return image;
}

// A colour counts when its own channel is above 200 and both others are below 80.
bool isRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}
bool isLime(QRgb c) {
    return qGreen(c) > 200 && qRed(c) < 80 && qBlue(c) < 80;
}
// qGray weighs red, green and blue by brightness, so dark means a grey level under 80.
bool isDark(QRgb c) {
    return qGray(c) < 80;
}
// Unlike the tests above, these match one exact colour.
bool isPanelGrey(QRgb c) {
    return c == qRgb(0xE0, 0xE0, 0xE0);
}
bool isPaleYellow(QRgb c) {
    return c == qRgb(0xFF, 0xFF, 0xC0);
}

// Both ends are inclusive, as QRect's right() and bottom() are the last pixels inside, so a 10×10
// area tests 100 pixels.
int countIn(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            n += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

void askToClose(unsigned long window, const QString& display) {
    xcb_connection_t* c = xcb_connect(displayName(display).constData(), nullptr);
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        // A failed lookup gives XCB_ATOM_NONE; only_if_exists 0 lets the server create an atom it
        // lacks.
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return a;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window);
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the window itself with no event mask, so only the client that created the window
    // receives it.
    xcb_send_event(c, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    // Wait until the server has taken the message before letting the connection go.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
}

}  // namespace nefelio::e2e

namespace nefelio::e2e {

XServer::XServer(QSize screen) : process_(new QProcess) {
    // The server picks a free display number and writes it to the given descriptor
    // once it takes connections. Another server starting at the same moment can
    // take the same number, and then one of them gives up: try again. Without
    // -noreset the server starts over when its last client leaves, as the probe
    // below does, and for that moment turns away the program connecting next.
    for (int attempt = 0; attempt < 5 && display_.isEmpty(); ++attempt) {
        process_->start(
            QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
             QStringLiteral("0"),
             QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
             QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
        process_->waitForStarted(10000);
        QByteArray number;
        // Reads until a whole line with the number has arrived, or until 10 s pass with no output.
        while (!number.contains('\n') && process_->waitForReadyRead(10000)) {
            number += process_->readAllStandardOutput();
        }
        const QString candidate = QStringLiteral(":") + QString::fromUtf8(number.trimmed());
        xcb_connection_t* c = xcb_connect(candidate.toUtf8().constData(), nullptr);
        // An empty number would give ":", which names no display; the probe also checks the server
        // accepts a connection.
        const bool answers = !number.trimmed().isEmpty() && xcb_connection_has_error(c) == 0;
        xcb_disconnect(c);
        // The server must still be running, since one that gave up on the number has exited.
        if (answers && process_->state() == QProcess::Running) {
            display_ = candidate;
        } else {
            // The failed server is stopped before process_ is started again for the next attempt.
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
    // After five failed attempts display_ stays empty and the test fails, but the object is still
    // made.
    EXPECT_FALSE(display_.isEmpty()) << "Xvfb did not start";
}

XServer::~XServer() {
    // Waits up to 5 s for the server to exit before its QProcess is deleted.
    process_->terminate();
    process_->waitForFinished(5000);
    delete process_;
}

}  // namespace nefelio::e2e
