// What the command line asks of the program before any window exists. The program's
// own options (--help, --version) are answered here, as GNU programs answer them,
// without a display; the toolkit's own options (-platform, -display, -style, ...)
// are let through for it, and anything else is refused. Standard C++ only.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nefelio::app {

// The exit status of a command line the program does not accept.
inline constexpr int kUsageErrorStatus = 2;

// What the program prints instead of opening its window, and the status it exits with.
struct CommandLineAnswer {
    std::string standardOutput;
    std::string standardError;
    int exitStatus = 0;
};

struct CommandLine {
    // Set for --help, --version and a command line that is refused.
    std::optional<CommandLineAnswer> answer;
    // The toolkit's options that choose where the window goes, as given (empty when
    // absent): the window system plugin and the X display.
    std::string platform;
    std::string display;
};

// Reads `arguments`, the command line without the program's own name, in order: the
// first of --help, --version or a fault decides the answer. Options are whole words;
// the toolkit's may start with one dash or two. After "--" every word is an operand,
// and the program takes none.
CommandLine readCommandLine(std::span<const std::string_view> arguments);

}  // namespace nefelio::app
