// Test support for the sound player: a private PipeWire with its session manager
// and its PulseAudio server, as a GNOME desktop of Debian 12 plays sound.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/private_pulse_server.h"
#include "tests/support/private_sound_server.h"

namespace nefelio::testing {

// A session bus, `pipewire`, `wireplumber` and `pipewire-pulse` of the test's own,
// everything they keep in a temporary runtime folder, with a null sink "nul" loaded
// through `pactl` and made the default once the session manager has come up. The
// processes are stopped when this object goes and killed with the test process
// should that die first. PipeWire's null sink plays float samples at 48 kHz and
// resamples what it is given, so what it plays is the sound's shape, not its samples.
class PrivatePipeWireServer : public PrivateSoundServer {
  public:
    PrivatePipeWireServer();
    ~PrivatePipeWireServer() override;
    PrivatePipeWireServer(const PrivatePipeWireServer&) = delete;
    PrivatePipeWireServer& operator=(const PrivatePipeWireServer&) = delete;

    bool ready() const override { return ready_; }
    std::string log() override;
    std::string address() const override;

  private:
    // Starts `program` as the next process and waits until it has made `socket`.
    bool start(const QString& program, const QStringList& arguments, const QString& socket);
    // Runs pactl on this server; returns its output, or nothing if it failed.
    std::optional<QString> pactl(const QStringList& arguments);

    QTemporaryDir dir_;
    QProcessEnvironment env_;
    // The bus, the server, the session manager, the PulseAudio server: stopped in
    // reverse order.
    std::array<QProcess, 4> processes_;
    std::size_t started_ = 0;
    std::string log_;
    std::unique_ptr<SinkRecording> keepBrisk_;
    bool ready_ = false;
};

}  // namespace nefelio::testing
