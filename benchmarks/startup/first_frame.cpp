/*
 * Measures a program's startup from outside, over X. FirstFrameWatch connects once, enables the
 * Damage extension and listens for map and destroy notices on the root window. run forks the
 * program with DISPLAY set and waits for its first non-override-redirect window to be mapped. It
 * then attaches a Damage object to that window and reads the top-left pixel after each damage
 * report until the pixel is no longer black. Afterwards it records peak memory, the window size
 * and, optionally, idle CPU time, then kills the program, takes its total CPU time from wait4 and
 * waits for the window's destroy notice.
 */
#include "benchmarks/startup/first_frame.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace nefelio::bench {
namespace {

double nowMs() {
    timespec t{};
    // CLOCK_MONOTONIC is not moved by clock adjustments, so differences between readings are true
    // durations.
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double toMs(const timeval& t) {
    return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
}

// VmHWM of a live process, in MiB.
double peakMemoryMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind at position 0 is a prefix test. The value in kB follows the 6-character label, so
        // "VmHWM:  51200 kB" gives 50.0 MiB; strtod skips the spaces and stops at " kB".
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    // 0 when the file cannot be read or holds no such line.
    return 0;
}

// CPU time of every thread of a live process so far, in ms, to the nanosecond.
double cpuSoFarMs(pid_t pid) {
    clockid_t clock = 0;
    timespec t{};
    // clock_getcpuclockid gives a clock for the whole of another process, readable only while that
    // process exists.
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0) {
        throw std::runtime_error("cannot read the CPU time of the program");
    }
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void sleepMs(double ms) {
    // Splits the time into whole seconds and the remaining nanoseconds: 1500 ms gives {1,
    // 500000000}.
    const timespec t{time_t(ms / 1e3), long(std::fmod(ms, 1e3) * 1e6)};
    nanosleep(&t, nullptr);
}

pid_t spawn(const std::string& program, const std::string& display) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The program's output is not the benchmark's; the benchmark's unwritten
        // output stays with the benchmark.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; the child ends here with 127 instead of returning into the
        // benchmark's code.
        _exit(127);
    }
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    return pid;
}

}  // namespace

struct FirstFrameWatch::Impl {
    std::string display;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    std::uint8_t damageEvent = 0;

    // The next event, or null once `deadline` (nowMs) has passed.
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> nextEvent(double deadline) {
        for (;;) {
            if (xcb_generic_event_t* e = xcb_poll_for_event(connection)) {
                // xcb allocates events with malloc, so the unique_ptr releases them with free.
                return {e, &std::free};
            }
            if (xcb_connection_has_error(connection)) {
                throw std::runtime_error("lost the X server");
            }
            const double left = deadline - nowMs();
            if (left <= 0) {
                return {nullptr, &std::free};
            }
            pollfd p{xcb_get_file_descriptor(connection), POLLIN, 0};
            // Sleeps until the socket is readable or the time left passes. The extra 1 ms keeps a
            // fraction of a millisecond from becoming a zero timeout that would spin.
            poll(&p, 1, int(left) + 1);
        }
    }

    // The first pixel of `window` as 0xRRGGBB.
    std::uint32_t firstPixel(xcb_window_t window) {
        // Asks for a 1x1 Z-pixmap image at (0, 0) with all planes and takes its first 4 bytes.
        auto* reply = xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, 1, 1, ~0u), nullptr);
        std::uint32_t pixel = 0;
        if (reply && xcb_get_image_data_length(reply) >= 4) {
            std::memcpy(&pixel, xcb_get_image_data(reply), 4);
        }
        std::free(reply);
        // Keeps the 24 colour bits and drops the top byte.
        return pixel & 0xFFFFFFu;
    }
};

FirstFrameWatch::FirstFrameWatch(const std::string& display) : impl_(std::make_unique<Impl>()) {
    impl_->display = display;
    int screenNumber = 0;
    impl_->connection = xcb_connect(display.c_str(), &screenNumber);
    if (xcb_connection_has_error(impl_->connection)) {
        xcb_disconnect(impl_->connection);
        throw std::runtime_error("cannot open display " + display);
    }
    const xcb_query_extension_reply_t* damage =
        xcb_get_extension_data(impl_->connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        xcb_disconnect(impl_->connection);
        throw std::runtime_error("the X server lacks the Damage extension");
    }
    // Damage events are numbered from a base code that the server assigns to the extension; run
    // compares response types against this value.
    impl_->damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // Damage expects the client to negotiate a version before using it; the reply itself is only
    // freed.
    std::free(xcb_damage_query_version_reply(
        impl_->connection, xcb_damage_query_version(impl_->connection, 1, 1), nullptr));
    impl_->root = xcb_setup_roots_iterator(xcb_get_setup(impl_->connection)).data->root;
    // Substructure notify on the root reports when its child windows are mapped and destroyed,
    // which run waits for.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(impl_->connection, impl_->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(impl_->connection);
}

FirstFrameWatch::~FirstFrameWatch() {
    xcb_disconnect(impl_->connection);
}

StartupRun FirstFrameWatch::run(const std::string& program, double idleSeconds) {
    Impl& x = *impl_;
    StartupRun result;
    const double start = nowMs();
    const pid_t pid = spawn(program, x.display);
    // One 20 s limit, counted from the start, covers every wait until the first frame.
    const double deadline = start + 20000;
    xcb_window_t window = 0;
    xcb_damage_damage_t damage = 0;
    bool painted = false;
    const auto checkPainted = [&] {
        // The root and an unpainted window are black; the first frame is not.
        if (x.firstPixel(window) != 0) {
            result.wallMs = nowMs() - start;
            painted = true;
        }
    };
    while (!painted) {
        const auto event = x.nextEvent(deadline);
        if (!event) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            throw std::runtime_error(program + " painted no frame within 20 s");
        }
        // The top bit of response_type marks events sent by another client; masking it treats
        // those events like the rest.
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_MAP_NOTIFY && window == 0) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            // Override-redirect windows such as popups are skipped; only the first ordinary window
            // mapped is followed.
            if (map->override_redirect) {
                continue;
            }
            window = map->window;
            damage = xcb_generate_id(x.connection);
            // At the non-empty level the server sends one notice when the damage region stops
            // being empty; the subtract after each notice empties it again for the next paint.
            xcb_damage_create(x.connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            checkPainted();  // it may have painted before the watch began
        } else if (type == x.damageEvent && window != 0) {
            checkPainted();
            xcb_damage_subtract(x.connection, damage, XCB_NONE, XCB_NONE);
            xcb_flush(x.connection);
        }
    }
    // Read while the process is still alive, since its /proc entry goes away once it is reaped.
    result.peakMb = peakMemoryMb(pid);
    if (auto* geometry =
            xcb_get_geometry_reply(x.connection, xcb_get_geometry(x.connection, window), nullptr)) {
        result.width = geometry->width;
        result.height = geometry->height;
        std::free(geometry);
    }
    xcb_damage_destroy(x.connection, damage);
    xcb_flush(x.connection);
    if (idleSeconds > 0) {
        // A second to settle, then the idle period proper.
        sleepMs(1000);
        const double before = cpuSoFarMs(pid);
        sleepMs(idleSeconds * 1000);
        result.idleCpuMs = cpuSoFarMs(pid) - before;
    }
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    // SIGKILL ends the process, and wait4 reaps it and returns the resources it used over its
    // whole life.
    wait4(pid, &status, 0, &usage);
    result.cpuMs = toMs(usage.ru_utime) + toMs(usage.ru_stime);
    // The next run starts once the server has let go of this window.
    for (;;) {
        // Each wait gives up after 5 s without an event.
        const auto event = x.nextEvent(nowMs() + 5000);
        if (!event) {
            break;
        }
        if ((event->response_type & 0x7F) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<xcb_destroy_notify_event_t*>(event.get())->window == window) {
            break;
        }
    }
    return result;
}

}  // namespace nefelio::bench
