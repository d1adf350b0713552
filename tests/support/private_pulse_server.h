// Test support for the sound player: the sound module of the build, a private
// PulseAudio daemon playing into a null sink, a recording of what reaches that sink,
// and a socket that accepts connections but never answers them.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/module/sound.h"
#include "platform/sound/sound_module.h"
#include "tests/support/private_sound_server.h"

struct pa_simple;

namespace nefelio::testing {

class SinkRecording;

// The sound module of this build, loaded from where the build puts it.
std::optional<platform::sound::SoundModule> builtSoundModule();

// A PulseAudio daemon of the test's own, with the null sink "nul", reached through
// a socket in a temporary folder. While it lives it is the server of this process's
// clients (PULSE_SERVER), which keep their cookie in its folder, not in the home
// folder. It is stopped when this object goes and killed with the test process
// should that die first. Needs the `pulseaudio` program.
//
// An idle null sink works two seconds ahead, so a stream that joins it is heard
// only that much later. The server is ready once a recording of its monitor, which
// asks for short blocks and stays for the daemon's life, receives its first block.
class PrivatePulseServer : public PrivateSoundServer {
  public:
    PrivatePulseServer();
    ~PrivatePulseServer() override;
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    bool ready() const override { return ready_; }
    std::string log() override;
    std::string address() const override;

  private:
    QTemporaryDir dir_;
    QProcess process_;
    std::unique_ptr<SinkRecording> keepBrisk_;
    bool ready_ = false;
};

// Records the monitor of the null sink, from construction until stop(), in the
// given format (float samples).
class SinkRecording {
  public:
    SinkRecording(const std::string& server, int sampleRate, int channels);
    ~SinkRecording();
    SinkRecording(const SinkRecording&) = delete;
    SinkRecording& operator=(const SinkRecording&) = delete;

    bool recording() const { return stream_ != nullptr; }
    // Waits until the first samples have arrived; false if none came in `timeout`.
    bool waitForSamples(std::chrono::milliseconds timeout);
    // Waits until a sample that can be heard has arrived; false if none came in
    // `timeout`.
    bool waitForSound(std::chrono::milliseconds timeout);
    // Ends the recording and returns the interleaved samples.
    std::vector<float> stop();

  private:
    pa_simple* stream_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<float> samples_;
};

// Whether `recorded` holds every sample of `sound` in order (after the silence
// before it), within the rounding of a 16-bit sink.
::testing::AssertionResult heard(const std::vector<float>& recorded,
                                 const platform::sound::Sound& sound);

// Whether `recorded` holds `sound` as a server that resamples plays it: after the
// silence before it, sounding as long as the sound does, and rising and falling as
// the sound does, 10 ms at a time.
::testing::AssertionResult heardAlike(const std::vector<float>& recorded,
                                      const platform::sound::Sound& sound);

// Records the sink while `play` runs and a little after, in `sound`'s format.
std::vector<float> recordWhile(const std::string& server, const platform::sound::Sound& sound,
                               const std::function<void()>& play);

// A Unix socket that listens at `path` but never accepts: a connecting client gets
// through and then waits for an answer that never comes. Closing it resets them.
class SilentSocket {
  public:
    explicit SilentSocket(const std::string& path);
    ~SilentSocket() { close(); }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    bool listening() const { return fd_ >= 0; }
    // Takes the connections waiting so far and returns how many there were.
    int takeWaitingConnections();
    void close();

  private:
    int fd_ = -1;
    std::vector<int> taken_;
};

}  // namespace nefelio::testing
