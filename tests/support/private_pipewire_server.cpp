/*
 * Brings up a private sound stack in a temporary folder and points both the child processes and
 * this process's PulseAudio clients at it. The constructor starts the bus, PipeWire, WirePlumber
 * and pipewire-pulse in that order through start(). It then loads a null sink with pactl, retries
 * until that sink is the default, and opens a recording of the sink's monitor. ready_ is set only
 * if every step succeeds. The destructor undoes this in reverse, and log() gathers pactl failures
 * and the output of each started process.
 */
#include "tests/support/private_pipewire_server.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QFileInfo>
#include <chrono>
#include <thread>

namespace nefelio::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

}  // namespace

PrivatePipeWireServer::PrivatePipeWireServer() {
    // Without a folder no process starts and ready_ stays false.
    if (!dir_.isValid()) {
        return;
    }
    const QString folder = dir_.path();
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert(QStringLiteral("HOME"), folder);
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    env_.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    env_.insert(QStringLiteral("XDG_STATE_HOME"), folder + QStringLiteral("/state"));
    // WirePlumber quits at once without a session bus.
    env_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                QStringLiteral("unix:path=") + folder + QStringLiteral("/bus"));
    // address() depends only on dir_, so it can be used before any server runs.
    env_.insert(QStringLiteral("PULSE_SERVER"), QString::fromStdString(address()));
    env_.insert(QStringLiteral("PULSE_COOKIE"), folder + QStringLiteral("/client-cookie"));
    env_.remove(QStringLiteral("DISPLAY"));
    env_.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env_.remove(QStringLiteral("PIPEWIRE_REMOTE"));
    // Setting these in this process too makes the test's own clients reach this server until the
    // destructor unsets them.
    qputenv("PULSE_COOKIE", env_.value(QStringLiteral("PULSE_COOKIE")).toUtf8());
    qputenv("PULSE_SERVER", QByteArray::fromStdString(address()));

    // Each one waits for the socket of the one before it.
    if (!start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
             QStringLiteral("--address=") + env_.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"))},
            QStringLiteral("bus")) ||
        !start(QStringLiteral("pipewire"), {}, QStringLiteral("pipewire-0")) ||
        !start(QStringLiteral("wireplumber"), {}, {}) ||
        !start(QStringLiteral("pipewire-pulse"), {}, QStringLiteral("pulse/native"))) {
        return;
    }
    if (!pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                QStringLiteral("sink_name=nul")})) {
        return;
    }
    // The default sink is the session manager's to keep: it takes one only once it
    // has come up.
    const auto giveUp = Clock::now() + 10s;
    bool isDefault = false;
    // Each round sets the default and reads it back. A failing pactl gives nullopt, which counts
    // as not yet default. The loop waits 100 ms between tries and stops after 10 s.
    while (!isDefault && Clock::now() < giveUp) {
        pactl({QStringLiteral("set-default-sink"), QStringLiteral("nul")});
        const std::optional<QString> sink = pactl({QStringLiteral("get-default-sink")});
        isDefault = sink && sink->trimmed() == QStringLiteral("nul");
        if (!isDefault) {
            std::this_thread::sleep_for(100ms);
        }
    }
    if (!isDefault) {
        log_ += "the null sink never became the default one\n";
        return;
    }
    // A recording of the monitor keeps the sink from being suspended between sounds.
    keepBrisk_ = std::make_unique<SinkRecording>(address(), 48000, 2);
    // ready_ holds only if the monitor stream opened and delivered samples within 5 s.
    ready_ = keepBrisk_->recording() && keepBrisk_->waitForSamples(5s);
}

PrivatePipeWireServer::~PrivatePipeWireServer() {
    keepBrisk_.reset();
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_COOKIE");
    // i-- > 0 counts down from started_ - 1, so with started_ at 3 it stops processes 2, 1 and
    // then 0. A process that ignores terminate for 3 s is killed.
    for (std::size_t i = started_; i-- > 0;) {
        QProcess& process = processes_[i];
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(3000)) {
                process.kill();
                process.waitForFinished(3000);
            }
        }
    }
}

bool PrivatePipeWireServer::start(const QString& program, const QStringList& arguments,
                                  const QString& socket) {
    // started_ grows even when the start fails, so the destructor and log() also cover a process
    // that never ran.
    QProcess& process = processes_[started_++];
    process.setProcessEnvironment(env_);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Should the test process die, the server goes with it.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        return false;
    }
    const QString path = dir_.filePath(socket);
    const auto giveUp = Clock::now() + 10s;
    // An empty socket, as for wireplumber, skips the wait. Otherwise the loop checks for the file
    // every 20 ms, and waitForFinished serves as a sleep that ends early if the process exits.
    while (!socket.isEmpty() && Clock::now() < giveUp && process.state() == QProcess::Running) {
        if (QFileInfo(path).exists()) {
            return true;
        }
        process.waitForFinished(20);
    }
    // Reached without finding the socket, this succeeds only for an empty socket with the process
    // still running.
    return process.state() == QProcess::Running && socket.isEmpty();
}

std::optional<QString> PrivatePipeWireServer::pactl(const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(env_);
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // A timeout, crash or nonzero exit appends the arguments, stderr and error string to log_.
        log_ += "pactl " + arguments.join(QLatin1Char(' ')).toStdString() + ": " +
                process.readAllStandardError().toStdString() + process.errorString().toStdString() +
                "\n";
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::string PrivatePipeWireServer::log() {
    std::string all = log_;
    for (std::size_t i = 0; i < started_; ++i) {
        QProcess& process = processes_[i];
        // With the channels merged in start(), readAll returns both streams, but only the output
        // that arrived since the previous call.
        all += "[" + process.program().toStdString() + "] " + process.readAll().toStdString() +
               process.errorString().toStdString() + "\n";
    }
    return all;
}

std::string PrivatePipeWireServer::address() const {
    // This is the socket that start() waits for pipewire-pulse to create.
    return "unix:" + dir_.filePath(QStringLiteral("pulse/native")).toStdString();
}

}  // namespace nefelio::testing
