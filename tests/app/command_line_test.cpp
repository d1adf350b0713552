/*
 * Tests readCommandLine on lists of words. --help and --version give an answer on standard output
 * with status 0. Malformed words give a one-line message plus the hint on standard error with
 * kUsageErrorStatus. The toolkit's options give no answer and keep the platform and display
 * values. Each test runs a table of cases through read, with SCOPED_TRACE naming the words of a
 * failing case. Expected texts are compared byte for byte, so any change to a message's wording
 * must change these tables too.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace nefelio::app {
namespace {

// Every refusal ends with this line, after its own message.
constexpr std::string_view kHint = "Pruebe «nefelio --help» para más información.\n";

CommandLine read(std::initializer_list<std::string_view> words) {
    // The words are given without a program name, so the first word is already read as an option.
    const std::vector<std::string_view> arguments(words);
    return readCommandLine(arguments);
}

std::string joined(std::initializer_list<std::string_view> words) {
    std::string line;
    for (std::string_view word : words) {
        // Puts blanks only between words for the trace: {"-platform", "xcb"} gives "-platform
        // xcb".
        line += (line.empty() ? "" : " ") + std::string(word);
    }
    return line;
}

TEST(CommandLine, HelpAndVersionAreAnsweredOnStandardOutputWithStatusZero) {
    struct Case {
        std::initializer_list<std::string_view> words;
        std::string_view startOfOutput;
    };
    // NEFELIO_VERSION is joined to the literals around it by adjacent-literal concatenation.
    const std::string version = "Nefelio " NEFELIO_VERSION "\n";
    const Case cases[] = {
        {{"--help"}, "Uso: nefelio [OPCIÓN]...\n"},
        {{"--version"}, version},
        // The first of them decides, wherever it stands.
        {{"--help", "--version"}, "Uso: "},
        {{"--version", "--help", "--no-such-option"}, version},
        {{"-platform", "xcb", "--version"}, version},
        {{"-reverse", "--help"}, "Uso: "},
    };
    // Each answer must carry output, no error text and status 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(joined(c.words));
        const CommandLine line = read(c.words);
        ASSERT_TRUE(line.answer.has_value());
        EXPECT_TRUE(line.answer->standardOutput.starts_with(c.startOfOutput))
            << line.answer->standardOutput;
        EXPECT_EQ(line.answer->standardError, "");
        EXPECT_EQ(line.answer->exitStatus, 0);
    }
    // The loop checks only the start of the output; this checks that --version prints exactly the
    // version line and nothing more.
    EXPECT_EQ(read({"--version"}).answer->standardOutput, version);
}

TEST(CommandLine, HelpFitsATerminalAndNamesTheOptionsAndExitStatuses) {
    const std::string help = read({"--help"}).answer->standardOutput;
    // The help must name each option, the sample file name and the exit-status lines.
    for (std::string_view piece : {"--help", "--version", "-platform", "llamadat.wav",
                                   "Estado de salida: 0", "1 si no hay", "2 si la línea"}) {
        EXPECT_NE(help.find(piece), std::string::npos) << piece;
    }
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // Characters, not bytes: every byte but UTF-8's continuation bytes.
        const auto characters =
            std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
        // A line passes with at most 79 characters; « counts once, since its second UTF-8 byte
        // matches 10xxxxxx and is skipped.
        EXPECT_LT(characters, 80) << line;
    }
}

TEST(CommandLine, ARefusalNamesTheWordOnOneLineThenPointsToHelpWithStatusTwo) {
    struct Case {
        std::initializer_list<std::string_view> words;
        std::string_view problem;
    };
    // The refusals are of three kinds: an unknown option, an option that needs a value with no
    // word after it, and any operand, which includes every word after "--".
    const Case cases[] = {
        {{"--foo"}, "opción no reconocida: «--foo»"},
        {{"-x"}, "opción no reconocida: «-x»"},
        {{"-h"}, "opción no reconocida: «-h»"},
        // Whole words only: no abbreviations, no value for an option that takes none.
        {{"--vers"}, "opción no reconocida: «--vers»"},
        {{"--help=yes"}, "opción no reconocida: «--help=yes»"},
        {{"-reverse=yes"}, "opción no reconocida: «-reverse=yes»"},
        // The toolkit's own forms only: -platform takes its value as the next word.
        {{"-platform=xcb"}, "opción no reconocida: «-platform=xcb»"},
        {{"-qmljsdebugger"}, "opción no reconocida: «-qmljsdebugger»"},
        {{"---platform", "xcb"}, "opción no reconocida: «---platform»"},
        // The first fault decides, before a later --help.
        {{"--foo", "--help"}, "opción no reconocida: «--foo»"},
        {{"-platform", "xcb", "-bogus"}, "opción no reconocida: «-bogus»"},
        {{"-platform"}, "la opción «-platform» necesita un valor"},
        {{"-reverse", "--display"}, "la opción «--display» necesita un valor"},
        {{"-style"}, "la opción «-style» necesita un valor"},
        // The program takes no operands, not even after "--".
        {{"llamadat.wav"}, "argumento de más: «llamadat.wav»"},
        {{"-"}, "argumento de más: «-»"},
        {{"--", "--help"}, "argumento de más: «--help»"},
        {{"--", "-platform", "xcb"}, "argumento de más: «-platform»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(joined(c.words));
        const CommandLine line = read(c.words);
        ASSERT_TRUE(line.answer.has_value());
        // The message must be exact: the program name, a colon, the problem and a newline, then
        // the hint, with nothing on standard output.
        EXPECT_EQ(line.answer->standardError,
                  "nefelio: " + std::string(c.problem) + "\n" + std::string(kHint));
        EXPECT_EQ(line.answer->standardOutput, "");
        EXPECT_EQ(line.answer->exitStatus, kUsageErrorStatus);
    }
}

TEST(CommandLine, TheToolkitsOptionsOpenTheWindowAndThoseThatPlaceItAreRead) {
    struct Case {
        std::initializer_list<std::string_view> words;
        std::string_view platform;
        std::string_view display;
    };
    // An empty list and a lone "--" both open the window, with platform and display left empty.
    const Case cases[] = {
        {{}, "", ""},
        {{"--"}, "", ""},
        {{"-platform", "xcb"}, "xcb", ""},
        {{"--platform", "offscreen"}, "offscreen", ""},
        {{"-platform", "wayland:option", "-platform", "xcb"}, "xcb", ""},
        {{"-display", ":3"}, "", ":3"},
        {{"--display", "host:0.1", "--"}, "", "host:0.1"},
        // Every other option Qt reads, each with the value it takes.
        {{"-platformpluginpath", "/p", "-platformtheme", "gtk3", "-plugin", "evdevtablet"}, "", ""},
        {{"-qwindowgeometry", "100x100+5+5", "-qwindowicon", "i.png", "-qwindowtitle", "t"},
         "",
         ""},
        {{"-geometry", "+0+0", "-title", "t", "-icon", "i.png", "-name", "n", "-visual", "0x21"},
         "",
         ""},
        {{"-reverse", "-testability", "-widgetcount", "-nograb", "--dograb"}, "", ""},
        {{"-session", "s", "-qmljsdebugger=port:1234", "-style=fusion", "-stylesheet", "a.qss"},
         "",
         ""},
        {{"-style", "fusion", "--stylesheet=a.qss"}, "", ""},
        // A value is the next word whatever it looks like, as Qt takes it.
        {{"-qwindowtitle", "--help", "-display", "-platform"}, "", "-platform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(joined(c.words));
        const CommandLine line = read(c.words);
        // The streamed text is evaluated only when the expectation fails, so answer is
        // dereferenced only when it holds a refusal, which is then shown.
        EXPECT_FALSE(line.answer.has_value()) << line.answer->standardError;
        // A repeated -platform keeps the last value, as the case with wayland followed by xcb
        // shows.
        EXPECT_EQ(line.platform, c.platform);
        EXPECT_EQ(line.display, c.display);
    }
}

}  // namespace
}  // namespace nefelio::app
