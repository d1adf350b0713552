#include "platform/qt/qt_fonts.h"

#include <deque>

#include "platform/geometry.h"
#include "platform/qt/twips.h"

namespace nefelio::platform::qt {

QString familyFor(FontFace face) {
    switch (face) {
        case FontFace::SansSerif:
        case FontFace::Arial:
            return QStringLiteral("Liberation Sans");
        case FontFace::Serif:
            return QStringLiteral("Liberation Serif");
        case FontFace::Display:
            return QStringLiteral("DejaVu Serif");
    }
    return QStringLiteral("Liberation Sans");
}

namespace {

constexpr int kDialogFaceStretch = 95;

QFont makeQFont(const Font& font) {
    QFont f(familyFor(font.face));
    // Point size x 20 is twips, and 15 twips make a pixel at 96 dpi.
    f.setPixelSize(toPixels(font.sizeTwips));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    if (font.face == FontFace::SansSerif && !font.bold) {
        // The classic dialog face is narrower than its substitute in its regular
        // weight. At 95 % of its width the substitute gives the designer's widths of
        // the auto-sized labels within a pixel, and wraps every fixed-size caption
        // into no more lines than its label holds; its bold is no wider than the old.
        f.setStretch(kDialogFaceStretch);
    }
    if (font.face == FontFace::Display) {
        // A narrow, heavy serif as the decorative title face.
        f.setStretch(QFont::Condensed);
    }
    f.setStyleHint(font.face == FontFace::Serif || font.face == FontFace::Display
                       ? QFont::Serif
                       : QFont::SansSerif);
    return f;
}

struct Resolved {
    Font font;
    QFont qFont;
    QFontMetrics metrics;
};

// The few fonts of the windows, each resolved on first use; a deque keeps them in place.
const Resolved& resolve(const Font& font) {
    static std::deque<Resolved> fonts;
    for (const Resolved& r : fonts) {
        if (r.font == font) {
            return r;
        }
    }
    const QFont qFont = makeQFont(font);
    return fonts.emplace_back(Resolved{font, qFont, QFontMetrics(qFont)});
}

}  // namespace

const QFont& toQFont(const Font& font) {
    return resolve(font).qFont;
}

const QFontMetrics& metricsOf(const Font& font) {
    return resolve(font).metrics;
}

}  // namespace nefelio::platform::qt
