// The Qt adapter on the offscreen platform: fonts, painting of the model, and the
// translation of toolkit events into the window's events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <vector>

#include "assets/painter/picture_painter.h"
#include "assets/picture_catalogue.h"
#include "help_window/help_window.h"
#include "main_window/main_window.h"
#include "main_window/main_window_layout.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text_metrics.h"
#include "platform/qt/window_painter.h"
#include "platform/qt/window_widget.h"

namespace nefelio::platform::qt {
namespace {

using assets::PictureId;

TEST(QtFonts, ClassicFacesMapToTheNearestInstalledOnesAtTheirPixelSizes) {
    struct Case {
        Font font;
        const char* family;
        int pixelSize;
    };
    const Case cases[] = {
        {{FontFace::SansSerif, font_sizes::k8_25pt}, "Liberation Sans", 11},
        {{FontFace::Serif, font_sizes::k6_75pt}, "Liberation Serif", 9},
        {{FontFace::Arial, font_sizes::k14_25pt, true, true}, "Liberation Sans", 19},
        {{FontFace::Display, font_sizes::k15_75pt, true, false, true}, "DejaVu Serif", 21},
        {{FontFace::SansSerif, font_sizes::k9_75pt, true}, "Liberation Sans", 13},
        {{FontFace::SansSerif, font_sizes::k18pt, true}, "Liberation Sans", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // toQFont turns the classic description into a QFont request, and QFontInfo reports the
        // font actually matched, so the family and pixel size checked are those of the installed
        // faces, not the request.
        const QFont font = toQFont(c.font);
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), c.family);
        EXPECT_EQ(info.pixelSize(), c.pixelSize);
        EXPECT_EQ(info.bold(), c.font.bold);
        EXPECT_EQ(info.italic(), c.font.italic);
        EXPECT_EQ(font.underline(), c.font.underline);
    }
}

TEST(QtFonts, EveryLatin1LetterOfTheTextsIsInTheFaces) {
    // The accented vowels, the eñe, the Spanish opening marks and the ordinal indicators; each
    // must be a glyph of the face itself, so a character that would only come from a fallback font
    // fails.
    const QString accented = QString::fromUtf8("áéíóúüñÁÉÍÓÚÜÑ¿¡ºª");
    for (FontFace face : {FontFace::SansSerif, FontFace::Serif, FontFace::Display}) {
        const QFontMetrics fm(toQFont({face, font_sizes::k8_25pt}));
        for (QChar c : accented) {
            EXPECT_TRUE(fm.inFont(c))
                << familyFor(face).toStdString() << " lacks U+" << int(c.unicode());
        }
    }
}

// Paints the main window in its initial state at `dpr` device pixels per pixel.
class MainWindowPaintTest : public ::testing::Test {
  protected:
    // Declared before the window, which takes it at construction, so it is built first and
    // destroyed last.
    QtServices services;
    main_window::MainWindow window{services};

    // The image is the inside's twip size in pixels times dpr, so 546x403 at 1 becomes 1092x806 at
    // 2; setting the device pixel ratio lets the painter keep drawing in logical pixels, and the
    // magenta fill shows any pixel that paintWindow leaves untouched.
    QImage render(qreal dpr) {
        const Size inside = window.model().design().inside;
        QImage image(int(inside.width / kTwipsPerPixel * dpr),
                     int(inside.height / kTwipsPerPixel * dpr), QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        paintWindow(painter, window.model(), dpr);
        return image;
    }
    // Twips to inside pixels by integer division, so a part pixel at any edge is dropped.
    QRect pixelRect(std::string_view control) const {
        const Rect r = window.model().rect(window.model().id(control));
        return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel,
                r.height / kTwipsPerPixel};
    }
};

TEST_F(MainWindowPaintTest, PaintsTheWholeInsideWithPicturesInTheirPlaces) {
    const QImage image = render(1);
    ASSERT_EQ(image.size(), QSize(546, 403));
    // The black strips above and below the backdrop.
    EXPECT_EQ(image.pixel(100, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(100, 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(100, 402), qRgb(0, 0, 0));
    // Unstretched pictures pixel for pixel at their controls' top-left corners.
    struct Case {
        const char* control;
        PictureId picture;
    };
    for (const Case& c :
         {Case{"cirrosespe", PictureId::PhotoCirrus}, Case{"nimbo", PictureId::PhotoNimbostratus},
          Case{"limpiatodo", PictureId::ButtonClear}, Case{"salir", PictureId::ScrewExit},
          Case{"imagenfondo", PictureId::Background}}) {
        SCOPED_TRACE(c.control);
        // Converted to RGB32 so its pixels compare with the rendered image's, alpha dropped.
        const QImage art = picture(c.picture, 1).convertToFormat(QImage::Format_RGB32);
        const QRect r = pixelRect(c.control);
        // Three probes relative to the control's corner: the art's first pixel, its middle and its
        // last.
        for (QPoint p : {QPoint(0, 0), QPoint(art.width() / 2, art.height() / 2),
                         QPoint(art.width() - 1, art.height() - 1)}) {
            if (c.picture == PictureId::Background && p.y() < 60) {
                continue;  // the title and other controls lie over the backdrop's top
            }
            EXPECT_EQ(image.pixel(r.topLeft() + p), art.pixel(p)) << p.x() << "," << p.y();
        }
    }
    // Stretched pictures fill their controls' rectangles, and their frame lines keep
    // their colours.
    const QRect cumus = pixelRect("cumus");
    EXPECT_EQ(cumus.width(), 129);
    const int middle = cumus.center().y();
    // The outermost column on each side is black at the middle row.
    EXPECT_EQ(image.pixel(cumus.left(), middle), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(cumus.right(), middle), qRgb(0, 0, 0));
    // The next two columns inward are the frame's lighter lines, either white or silver.
    for (int x = cumus.left() + 1; x < cumus.left() + 3; ++x) {
        const QRgb c = image.pixel(x, middle);
        EXPECT_TRUE(c == qRgb(255, 255, 255) || c == qRgb(0xC0, 0xC0, 0xC0)) << x;
    }
}

TEST_F(MainWindowPaintTest, StretchedPhotographsKeepTheirFrameAndRepeatNoColumn) {
    struct Case {
        const char* control;
        PictureId picture;
    };
    // At 2 the double-resolution art is used and the frame lines double with it, so both scales
    // are checked.
    for (const int dpr : {1, 2}) {
        const QImage image = render(dpr);
        for (const Case& c : {Case{"cumus", PictureId::PhotoCumulus},
                              Case{"altoestra", PictureId::PhotoAltostratus},
                              Case{"altocumu", PictureId::PhotoAltocumulus}}) {
            SCOPED_TRACE(std::string(c.control) + " at " + std::to_string(dpr) + "x");
            const QImage art = picture(c.picture, dpr).convertToFormat(QImage::Format_RGB32);
            const QRect logical = pixelRect(c.control);
            // Logical rectangle scaled to device pixels: at dpr 2 the 129-pixel-wide cumulus
            // rectangle becomes 258 wide.
            const QRect r(logical.topLeft() * dpr, logical.size() * dpr);
            // Equal heights and a greater width mean the stretch is horizontal only.
            ASSERT_EQ(r.height(), art.height());
            ASSERT_GT(r.width(), art.width());
            // The frame's thickness in device pixels, which doubles at dpr 2.
            const int m = assets::kPhotoFrameLines * dpr;
            // The frame: the side strips pixel for pixel, the top and bottom lines each
            // of its one colour along its whole length.
            for (int y = 0; y < r.height(); ++y) {
                for (int x = 0; x < m; ++x) {
                    ASSERT_EQ(image.pixel(r.left() + x, r.top() + y), art.pixel(x, y));
                    // Mirrored: x = 0 compares the rectangle's rightmost column with the art's
                    // last column, x = 1 the one before each, and so on.
                    ASSERT_EQ(image.pixel(r.right() - x, r.top() + y),
                              art.pixel(art.width() - 1 - x, y));
                }
            }
            // The outer and inner rows of the top and bottom bands; between the side strips each
            // must keep the art's colour at column m of that row along its whole length.
            for (int y : {0, m - 1, r.height() - m, r.height() - 1}) {
                for (int x = m; x < r.width() - m; ++x) {
                    ASSERT_EQ(image.pixel(r.left() + x, r.top() + y), art.pixel(m, y)) << x;
                }
            }
            // Inside the frame no column is a copy of its neighbour.
            const auto column = [&](int x) {
                // One column of the rendered inside, without the frame's top and bottom rows.
                std::vector<QRgb> pixels;
                for (int y = m; y < r.height() - m; ++y) {
                    pixels.push_back(image.pixel(r.left() + x, r.top() + y));
                }
                return pixels;
            };
            // Each inside column from the second on is compared with its left neighbour; widening
            // by repeating columns would leave some pair equal.
            for (int x = m + 1; x < r.width() - m; ++x) {
                EXPECT_TRUE(column(x) != column(x - 1)) << "column " << x - m << " of the inside";
            }
        }
    }
}

TEST_F(MainWindowPaintTest, DrawsCaptionsInTheirColours) {
    // What a label adds to the picture: the pixels that change when it is shown.
    const auto strongest = [&](std::string_view control, auto score) {
        platform::Window& model = window.model();
        // Hidden, rendered, shown and rendered again, so the control is left shown whatever its
        // state before.
        model.hide(model.id(control));
        const QImage without = render(1);
        model.show(model.id(control));
        const QImage with = render(1);
        const QRect r = pixelRect(control);
        int changed = 0;
        // Starts at black, so a changed pixel is kept only if it outscores black, and the best of
        // them is returned.
        QRgb best = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    ++changed;
                    if (score(with.pixel(x, y)) > score(best)) {
                        best = with.pixel(x, y);
                    }
                }
            }
        }
        // More than 30 changed pixels shows a caption was drawn, not a stray pixel or two.
        EXPECT_GT(changed, 30) << control;
        return best;
    };
    // Sum of the channels, at most 765 for white.
    const auto whiteness = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
    // Blue minus red and green: pure blue scores 255, white scores -255.
    const auto blueness = [](QRgb c) { return qBlue(c) - qRed(c) - qGreen(c); };
    // Label1 needs a pixel whose channels sum to at least 690, all near white; titulo needs a
    // strongly blue one, such as (0, 0, 255).
    EXPECT_GE(whiteness(strongest("Label1", whiteness)), 3 * 230);
    EXPECT_GE(blueness(strongest("titulo", blueness)), 230);
}

TEST_F(MainWindowPaintTest, BorderedLabelsAndImagesHaveTheirOnePixelLine) {
    platform::Window& model = window.model();
    // The expected line is the window-text colour converted to Qt.
    const QRgb line = toQColor(platform::colours::kWindowText).rgb();
    for (const char* control : {"mayo", "info", "norte", "zonanorte"}) {
        SCOPED_TRACE(control);
        // Shown first, so the check does not rest on whether the control starts visible.
        model.show(model.id(control));
        const QImage image = render(1);
        const QRect r = pixelRect(control);
        const int middleY = r.top() + r.height() / 2;
        // The middle of the left and right edges, and one pixel in from the corner on the top and
        // bottom edges.
        for (const QPoint edge :
             {QPoint(r.left(), middleY), QPoint(r.right(), middleY), QPoint(r.left() + 1, r.top()),
              QPoint(r.left() + 1, r.bottom())}) {
            EXPECT_EQ(image.pixel(edge), line) << edge.x() << "," << edge.y();
        }
        // Just inside the line: the label's ground or the picture, not the line.
        EXPECT_NE(image.pixel(r.left() + 1, r.top() + 1), line);
    }
}

TEST_F(MainWindowPaintTest, HighDensityScreensGetTheDoubleResolutionArt) {
    const QImage image = render(2);
    ASSERT_EQ(image.size(), QSize(1092, 806));
    const QImage art2x = picture(PictureId::PhotoCirrus, 2).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(art2x.size(), QSize(260, 166));
    const QRect r = pixelRect("cirrosespe");
    for (QPoint p : {QPoint(1, 1), QPoint(131, 77), QPoint(258, 164)}) {
        EXPECT_EQ(image.pixel(2 * r.left() + p.x(), 2 * r.top() + p.y()), art2x.pixel(p));
    }
}

TEST_F(MainWindowPaintTest, TheFocusIndicatorIsDrawnRoundTheFocusedControlOnlyOnceShown) {
    platform::Window& model = window.model();
    const QImage plain = render(1);
    model.setFocus(model.id("cumus"));
    // Focus alone, as a mouse gives it, draws nothing; the indicator appears only after
    // showFocusIndicator.
    EXPECT_EQ(render(1), plain);  // focus the mouse gave: nothing drawn
    model.showFocusIndicator();
    const QImage focused = render(1);
    // A dotted line of the desktop's highlight along the control's edge, over white,
    // and nothing changed beyond it.
    const QRect r = pixelRect("cumus");
    // Taken from the application palette, so the expected colour is whatever the platform's theme
    // gives.
    const QColor highlight =
        QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    int highlighted = 0;
    int changedInside = 0;
    // Every pixel that differs from the unfocused picture must lie on the rectangle's one-pixel
    // border and be either the highlight or white.
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == plain.pixel(x, y)) {
                continue;
            }
            const bool onEdge = r.contains(x, y) && (x == r.left() || x == r.right() ||
                                                     y == r.top() || y == r.bottom());
            EXPECT_TRUE(onEdge) << x << "," << y;
            changedInside += onEdge ? 1 : 0;
            const QRgb c = focused.pixel(x, y);
            highlighted += c == highlight.rgb() ? 1 : 0;
            EXPECT_TRUE(c == highlight.rgb() || c == qRgb(255, 255, 255)) << x << "," << y;
        }
    }
    // More highlight pixels than one side's length, and more changed pixels than width plus
    // height, about half the border's perimeter, so the dots run along several sides.
    EXPECT_GT(highlighted, r.width());
    EXPECT_GT(changedInside, r.width() + r.height());
    model.setFocus(std::nullopt);
    // Clearing the focus restores the plain picture exactly.
    EXPECT_EQ(render(1), plain);
}

TEST(QtTextMetrics, AutoSizedLabelsTakeTheWidthOfTheirCaptionInTheirFont) {
    QtServices services;
    main_window::MainWindow window(services);
    const Window& model = window.model();
    const QFontMetrics plain(toQFont(kDefaultFont));
    const Rect label1 = model.rect(model.id("Label1"));
    // The caption is measured with its leading and trailing spaces, and the pixel width is scaled
    // back to twips.
    EXPECT_EQ(label1.width, plain.horizontalAdvance(" Pronosticador de tiempo ") * kTwipsPerPixel);
    EXPECT_EQ(label1.height, plain.height() * kTwipsPerPixel);
    // A bordered label adds one pixel on each side.
    const QFontMetrics bold(toQFont({FontFace::SansSerif, font_sizes::k8_25pt, true}));
    const Rect mayo = model.rect(model.id("mayo"));
    // Two pixels more than the bold caption, one for the line on each side; the corner stays at
    // 2370, 360 twips, which is 158, 24 pixels.
    EXPECT_EQ(mayo.width, (bold.horizontalAdvance(" Mayo  a  Octubre ") + 2) * kTwipsPerPixel);
    EXPECT_EQ(mayo.left, 2370);
    EXPECT_EQ(mayo.top, 360);
}

// Records what the widget forwards.
struct RecordedEvents : WindowEvents {
    std::vector<Point> moves;
    std::vector<Point> presses;
    std::vector<Point> releases;
    std::vector<int> keys;
    void pointerMoved(Point p) override { moves.push_back(p); }
    void pointerPressed(Point p) override { presses.push_back(p); }
    void pointerReleased(Point p) override { releases.push_back(p); }
    void keyPressed(int code) override { keys.push_back(code); }
    // Presses of controls are not recorded.
    void pressed(ControlId) override {}
};

class WindowWidgetTest : public ::testing::Test {
  protected:
    QtServices services;
    main_window::MainWindow window{services};
    RecordedEvents events;
    // The widget draws the window's model but sends its events to the recorder, declared before it
    // so it is built first.
    WindowWidget widget{window.model(), events};

    // A point in widget pixels from a point of the inside in pixels.
    QPointF at(int x, int y) const {
        // The border offset plus half a pixel puts the point in the pixel's middle: at(40, 72)
        // arrives as 40 * 15 + 7, the half pixel being 7 twips.
        return {x + widget.insideOffset() + 0.5, y + widget.insideOffset() + 0.5};
    }
    void send(QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::NoButton) {
        // Press and double click report the button as held; moves and releases report none held.
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ? button
                                                                                    : Qt::NoButton;
        QMouseEvent event(type, pos, widget.mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    }
    void key(int qtKey, const QString& text) {
        // A key press with the Qt key and the text it typed, which may be empty.
        QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&widget, &event);
    }
};

TEST_F(WindowWidgetTest, IsAFixedFramelessWindowTheSizeOfItsInsidePlusTheBorder) {
    EXPECT_TRUE(widget.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(widget.minimumSize(), widget.maximumSize());
    EXPECT_EQ(widget.size(),
              QSize(546 + 2 * widget.insideOffset(), 403 + 2 * widget.insideOffset()));
}

TEST_F(WindowWidgetTest, PointerPositionsArriveInTwipsFromTheInside) {
    send(QEvent::MouseMove, at(0, 0));
    send(QEvent::MouseMove, at(40, 72));
    ASSERT_EQ(events.moves.size(), 2u);
    // The inside's first pixel arrives as its middle in twips, not as 0, 0.
    EXPECT_EQ(events.moves[0], (Point{7, 7}));
    EXPECT_EQ(events.moves[1], (Point{40 * 15 + 7, 72 * 15 + 7}));
}

TEST_F(WindowWidgetTest, TheMainButtonsPressesAndReleasesArriveAndADoubleClicksSecondPressDoesNot) {
    send(QEvent::MouseButtonPress, at(100, 100), Qt::LeftButton);
    // A release one pixel away from its press is reported at its own position.
    send(QEvent::MouseButtonRelease, at(101, 101), Qt::LeftButton);
    EXPECT_EQ(events.presses, (std::vector<Point>{{100 * 15 + 7, 100 * 15 + 7}}));
    EXPECT_EQ(events.releases, (std::vector<Point>{{101 * 15 + 7, 101 * 15 + 7}}));

    send(QEvent::MouseButtonPress, at(100, 100), Qt::RightButton);
    send(QEvent::MouseButtonRelease, at(100, 100), Qt::RightButton);
    // The right button's press and release are both dropped: the counts stay at 1.
    EXPECT_EQ(events.presses.size(), 1u);
    EXPECT_EQ(events.releases.size(), 1u);

    // A double click: its second press is never heard, so the router sees a release
    // without a press, which makes no click.
    send(QEvent::MouseButtonPress, at(100, 100), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(100, 100), Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, at(100, 100), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(100, 100), Qt::LeftButton);
    // Only the pair's first press is added, while all three releases arrive.
    EXPECT_EQ(events.presses.size(), 2u);
    EXPECT_EQ(events.releases.size(), 3u);
}

TEST_F(WindowWidgetTest, KeysArriveAsCharacterCodesAndTheFocusKeysAsTheirOwn) {
    // Sent through QWidget::event, as the toolkit sends them, which would otherwise
    // spend Tab and Shift+Tab on moving among widgets.
    key(Qt::Key_Escape, QString(QChar(27)));
    key(Qt::Key_A, QStringLiteral("a"));
    // The eñe arrives as 0xF1, its Latin-1 code.
    key(Qt::Key_Ntilde, QString::fromUtf8("ñ"));
    key(Qt::Key_Shift, QString());  // no character: nothing to report
    key(Qt::Key_Tab, QStringLiteral("\t"));
    // Backtab has no text but still arrives, as its own code.
    key(Qt::Key_Backtab, QString());
    key(Qt::Key_Return, QStringLiteral("\r"));
    // Return and Enter both arrive as kKeyEnter.
    key(Qt::Key_Enter, QStringLiteral("\r"));
    key(Qt::Key_Space, QStringLiteral(" "));
    // The arrows have no text and arrive as their own codes.
    key(Qt::Key_Left, QString());
    key(Qt::Key_Up, QString());
    key(Qt::Key_Right, QString());
    key(Qt::Key_Down, QString());
    EXPECT_EQ(events.keys,
              (std::vector<int>{27, 'a', 0xF1, kKeyTab, kKeyBacktab, kKeyEnter, kKeyEnter,
                                kKeySpace, kKeyLeft, kKeyUp, kKeyRight, kKeyDown}));
}

TEST_F(WindowWidgetTest, ThePointerTakesTheShapeOfTheControlUnderIt) {
    struct Case {
        const char* where;
        QPointF pos;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {"photograph", at(100, 100), Qt::UpArrowCursor},
        {"background", at(20, 250), Qt::ArrowCursor},
        {"bare window", at(200, 0), Qt::ArrowCursor},
        {"corner screw", at(535, 5), Qt::BitmapCursor},
        {"title", at(30, 25), Qt::UpArrowCursor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Only a move is sent; the shape is read back from the widget after it.
        send(QEvent::MouseMove, c.pos);
        EXPECT_EQ(widget.cursor().shape(), c.shape);
    }
}

TEST_F(WindowWidgetTest, PaintsAnExposedRegionOfSeveralRectanglesAsAWholeRepaintWould) {
    // The window repaints each rectangle of an exposed region on its own; a caption
    // that crosses several of them must still be drawn once, not once per rectangle.
    // The title's large caption has soft edges, where a second drawing would show.
    QImage whole(widget.size(), QImage::Format_RGB32);
    // The whole window rendered at once, as the reference.
    widget.render(&whole);
    const Rect r = window.model().rect(window.model().id("titulo"));
    const QRect label = QRect(r.left / kTwipsPerPixel, r.top / kTwipsPerPixel,
                              r.width / kTwipsPerPixel, r.height / kTwipsPerPixel)
                            .translated(widget.insideOffset(), widget.insideOffset());
    // Two halves offset by a pixel, so that the region keeps several rectangles.
    QRegion region(label.adjusted(0, 0, -label.width() / 2, 0));
    // The second half is a pixel lower, so QRegion cannot merge the halves into one rectangle and
    // the widget is asked to paint several.
    region += label.adjusted(label.width() / 2, 1, 0, 1);
    ASSERT_GT(region.rectCount(), 1);
    QImage parts = whole.copy();
    // The region's top-left is drawn at that same point, so each part lands at its place over a
    // copy of the whole; a caption drawn twice would darken its soft edges and differ.
    widget.render(&parts, region.boundingRect().topLeft(), region);
    EXPECT_EQ(parts, whole);
}

// Collects the regions a widget is asked to paint.
class PaintRecorder : public QObject {
  public:
    // Regions of every paint event are added together until reset.
    QRegion painted;
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        // False passes the event on, so the widget still paints.
        return false;
    }
};

TEST(WindowWidgetRepaint, AMoveRepaintsWhatItChangedAndNothingElse) {
    QtServices services;
    main_window::MainWindow window(services);
    WindowWidget widget(window.model(), window);
    widget.show();
    // Several rounds, so the paints that showing the widget asks for are done before recording
    // starts.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    PaintRecorder recorder;
    widget.installEventFilter(&recorder);
    const auto moveTo = [&](QPointF pos) {
        QMouseEvent event(QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
        // Processing events after the move lets any update it asked for be painted before the
        // checks.
        QCoreApplication::processEvents();
    };
    const Rect sale = window.model().rect(window.model().id("sale"));
    // One pixel more each way makes up for the part pixel the integer division drops.
    const QRect hint(sale.left / kTwipsPerPixel, sale.top / kTwipsPerPixel,
                     sale.width / kTwipsPerPixel + 1, sale.height / kTwipsPerPixel + 1);

    // Over the screw the model shows the sale hint, and every painted rectangle must fit inside
    // the hint moved to widget coordinates and widened by two pixels on each side.
    moveTo(QPointF(535.5, 5.5));  // over the corner screw: its hint shows
    ASSERT_TRUE(window.model().isVisible(window.model().id("sale")));
    EXPECT_GT(recorder.paints, 0);
    const QRect margin =
        hint.translated(widget.insideOffset(), widget.insideOffset()).adjusted(-2, -2, 2, 2);
    EXPECT_TRUE(margin.contains(recorder.painted.boundingRect()))
        << recorder.painted.boundingRect().x() << "," << recorder.painted.boundingRect().y() << " "
        << recorder.painted.boundingRect().width() << "x"
        << recorder.painted.boundingRect().height();

    recorder.painted = {};
    recorder.paints = 0;
    // No paint at all is allowed after moves that change nothing.
    moveTo(QPointF(536.5, 6.5));  // the same control again: nothing changes
    moveTo(QPointF(200.5, 0.5));  // the black strip: nothing to hide
    EXPECT_EQ(recorder.paints, 0);
}

TEST(HelpWindowWidget, KeepsItsSizeButForMaximisingAndFillsTheRestWithItsBackground) {
    QtServices services;
    main_window::MainWindow window(services);
    help_window::HelpWindow help(services);
    help.show();
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The last visible top-level widget named ayuda is kept.
        found = w->objectName() == QStringLiteral("ayuda") && w->isVisible() ? w : found;
    }
    ASSERT_NE(found, nullptr);
    QWidget& widget = *found;
    EXPECT_FALSE(widget.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(widget.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(widget.size(), QSize(255, 436));
    QCoreApplication::processEvents();

    // A drag on the edges that the window system allowed is undone.
    widget.resize(300, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.size(), QSize(255, 436));

    // Maximised, the content stays at its place on the pale yellow.
    widget.showMaximized();
    // Several rounds, so maximising takes effect before the window is grabbed.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    // Larger than the content, so the point 600, 500 lies beyond it.
    ASSERT_GT(widget.width(), 600);
    ASSERT_GT(widget.height(), 520);
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Logical points are scaled by the grab's device pixel ratio; outside the content the
    // background is pale yellow, FFFFC0.
    EXPECT_EQ(shown.pixel(int(600 * shown.devicePixelRatio()), int(500 * shown.devicePixelRatio())),
              qRgb(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(shown.pixel(int(236 * shown.devicePixelRatio()), int(165 * shown.devicePixelRatio())),
              qRgb(0xC0, 0xC0, 0xC0));  // a bare part of the first panel
}

TEST(QtPictures, TheBuiltInPicturesAreThePaintedOnesAtTheirScales) {
    // The first and last pictures of each kind: an offset or a size wrong anywhere
    // in the block shifts every picture after it.
    struct Case {
        PictureId id;
        int scale;
    };
    for (const Case& c : {Case{PictureId::Background, 1}, Case{PictureId::ScrewExit, 2},
                          Case{PictureId::DoorAjar, 1}, Case{PictureId::IconHelp, 2}}) {
        SCOPED_TRACE(std::string(assets::pictureInfo(c.id).name) + " at " +
                     std::to_string(c.scale) + "x");
        // The built-in picture and the one painted now must be the same size and pixels.
        const QImage& built = picture(c.id, c.scale);
        const QImage painted = assets::paintPicture(c.id, c.scale);
        ASSERT_EQ(built.size(), painted.size());
        // Both converted to one premultiplied format, so equality does not rest on how each is
        // stored.
        EXPECT_EQ(built.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  painted.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

TEST(QtPictures, TheExitPointersHotSpotIsAtTheArrowsTipAtEveryScale) {
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const QCursor cursor = exitPointer(dpr);
        // The hot spot is the arrow tip's coordinates scaled by the density and rounded.
        EXPECT_EQ(cursor.hotSpot(), QPoint(qRound(assets::kPointerExitHotSpotX * dpr),
                                           qRound(assets::kPointerExitHotSpotY * dpr)));
    }
}

TEST(QtServicesTest, TodayIsMonthDayYearWhateverTheLocale) {
    // A German default locale would format dates otherwise; it is put back to C right after the
    // call, before any assertion can end the test early.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string today = QtServices().today();
    QLocale::setDefault(QLocale::c());
    // Ten characters in the form MM-dd-yyyy, with the dashes at indexes 2 and 5.
    ASSERT_EQ(today.size(), 10u);
    EXPECT_EQ(today, QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString());
    EXPECT_EQ(today[2], '-');
    EXPECT_EQ(today[5], '-');
}

}  // namespace
}  // namespace nefelio::platform::qt
