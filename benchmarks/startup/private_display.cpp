/*
 * Starts a private Xvfb server in a forked child, waits until Xvfb reports its display number
 * through a pipe, and keeps ":" plus that number as the name for DISPLAY. The destructor
 * terminates and reaps the child. The pipe's write end reaches Xvfb by descriptor number through
 * -displayfd. The parent closes its own copy of that end before reading, so an Xvfb that exits
 * gives end-of-file rather than a read that waits out the timeout.
 */
#include "benchmarks/startup/private_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace nefelio::bench {

PrivateDisplay::PrivateDisplay(int width, int height) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // For a 1280 x 1024 request this builds "1280x1024x24", the -screen geometry at 24 bits.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string displayFd = std::to_string(pipeFds[1]);
    server_ = fork();
    if (server_ < 0) {
        throw std::runtime_error("fork failed");
    }
    if (server_ == 0) {
        close(pipeFds[0]);
        // Xvfb's own chatter is not the benchmark's output.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", screen.c_str(),
               "-br", "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only if exec fails; _exit leaves the copied stdio buffers and atexit handlers of
        // the parent alone.
        _exit(127);
    }
    close(pipeFds[1]);
    // Xvfb writes its display number, then a newline, once it accepts clients.
    std::string number;
    pollfd p{pipeFds[0], POLLIN, 0};
    while (number.empty() || number.back() != '\n') {
        char c = 0;
        // Each byte may wait up to 10 s. A timeout, a poll error or end-of-file all stop the wait,
        // and the child is killed and reaped before the throw, so no server is left behind.
        if (poll(&p, 1, 10000) <= 0 || read(pipeFds[0], &c, 1) != 1) {
            close(pipeFds[0]);
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
            throw std::runtime_error("Xvfb did not start (is it installed?)");
        }
        number += c;
    }
    close(pipeFds[0]);
    // Drops the newline, so "3\n" becomes the name ":3".
    number.pop_back();
    name_ = ":" + number;
}

PrivateDisplay::~PrivateDisplay() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

}  // namespace nefelio::bench
