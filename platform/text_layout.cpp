/*
 * Wraps a caption into lines for a label of fixed width. wrapText splits the text into alternating
 * runs of blanks and non-blanks, treating CR, LF and CRLF as forced breaks, and feeds each run to
 * LineBreaker. LineBreaker grows the current line while the metrics say it fits and starts a new
 * line when it does not. Every fit test measures the whole candidate line, so widths come from
 * TextMetrics alone. The finished lines are then cut to those whose top lies above the height.
 */
#include "platform/text_layout.h"

#include <cstddef>

namespace nefelio::platform {
namespace {

bool isBlank(char c) {
    // Only the space character counts, so tabs stay inside words.
    return c == ' ';
}
bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Length of the UTF-8 sequence that starts at `s[i]`.
std::size_t codePointLength(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte alone picks the length, and every non-ASCII byte below 0xE0 counts as 2. A
    // sequence cut short by the end is clamped to the bytes left, so the index always advances and
    // stays in range.
    std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return i + n <= s.size() ? n : s.size() - i;
}

class LineBreaker {
  public:
    LineBreaker(const Font& font, int width, const TextMetrics& metrics)
        : font_(font), width_(width), metrics_(metrics) {}

    void addBlanks(std::string_view blanks) {
        // If the line is empty and the run alone is too wide, endLine still pushes an empty line.
        if (fits(blanks)) {
            line_ += blanks;
        } else {
            endLine();  // the blanks that do not fit vanish at the break
        }
    }

    void addWord(std::string_view word) {
        if (fits(word)) {
            line_ += word;
            return;
        }
        // Putting the word at the start of a fresh line is tried first; only a word still too wide
        // for that falls through to breaking between characters.
        if (!line_.empty()) {
            endLine();
            if (fits(word)) {
                line_ = word;
                return;
            }
        }
        // Wider than a whole line: break it between characters, at least one a line.
        for (std::size_t i = 0; i < word.size();) {
            const std::string_view ch = word.substr(i, codePointLength(word, i));
            // The empty-line check puts a character wider than the whole width on a line of its
            // own, with no empty line before it.
            if (!line_.empty() && !fits(ch)) {
                endLine();
            }
            line_ += ch;
            i += ch.size();
        }
    }

    void endLine() {
        // Clearing after the move leaves line_ known to be empty, since a moved-from string is
        // only valid but unspecified.
        lines_.push_back(std::move(line_));
        line_.clear();
    }

    std::vector<std::string> finish() && {
        // A trailing partial line is kept and an empty one is not, so "a\n" gives one line, while
        // "a\n\nb" gives "a", "" and "b".
        if (!line_.empty()) {
            endLine();
        }
        return std::move(lines_);
    }

  private:
    bool fits(std::string_view more) const {
        // The width is whatever TextMetrics reports for the joined text, not a sum of the parts'
        // widths.
        std::string candidate = line_;
        candidate += more;
        return metrics_.textWidth(candidate, font_) <= width_;
    }

    const Font& font_;
    int width_;
    const TextMetrics& metrics_;
    std::string line_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> wrapText(std::string_view utf8, const Font& font, int width, int height,
                                  const TextMetrics& metrics) {
    LineBreaker breaker(font, width, metrics);
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        if (isLineBreak(c)) {
            // "\r\n" is one break.
            i += (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ? 2 : 1;
            breaker.endLine();
            continue;
        }
        std::size_t end = i;
        const bool blanks = isBlank(c);
        // A run stops where blanks change to non-blanks or the reverse, and at a line break, so a
        // CR or LF never joins a token.
        while (end < utf8.size() && isBlank(utf8[end]) == blanks && !isLineBreak(utf8[end])) {
            ++end;
        }
        const std::string_view token = utf8.substr(i, end - i);
        if (blanks) {
            breaker.addBlanks(token);
        } else {
            breaker.addWord(token);
        }
        i = end;
    }
    std::vector<std::string> lines = std::move(breaker).finish();

    const int lineHeight = metrics.lineHeight(font);
    std::size_t shown = 0;
    // Line n is kept while its top, n × lineHeight, is above height. With lineHeight 200 and
    // height 450, the lines at 0, 200 and 400 are kept and the painter clips the third. A height
    // of 0 or less keeps none.
    while (shown < lines.size() && static_cast<int>(shown) * lineHeight < height) {
        ++shown;
    }
    lines.resize(shown);
    return lines;
}

}  // namespace nefelio::platform
