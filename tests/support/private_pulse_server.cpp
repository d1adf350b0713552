#include "tests/support/private_pulse_server.h"

#include <fcntl.h>
#include <pulse/simple.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/sound/module/pulse_output.h"

namespace nefelio::testing {
namespace {

using namespace std::chrono_literals;

// The level below which a sample counts as silence.
constexpr float kAudible = 0.01f;

pa_simple* openMonitor(const std::string& server, int sampleRate, int channels) {
    const pa_sample_spec format = platform::sound::floatSampleFormat(sampleRate, channels);
    // Small fragments, so that what the sink plays reaches the recording at once.
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(10'000, &format));
    int error = 0;
    return pa_simple_new(server.c_str(), "nefelio tests", PA_STREAM_RECORD, "nul.monitor",
                         "recording", &format, nullptr, &attr, &error);
}

}  // namespace

std::optional<platform::sound::SoundModule> builtSoundModule() {
    return platform::sound::SoundModule::load(NEFELIO_SOUND_MODULE);
}

PrivatePulseServer::PrivatePulseServer() {
    if (!dir_.isValid()) {
        return;
    }
    const QString folder = dir_.path();
    // Everything the daemon keeps goes into the folder; no session bus, no display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), folder);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
    env.insert(QStringLiteral("XDG_STATE_HOME"), folder);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("PULSE_SERVER"));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Should the test process die, the daemon goes with it.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    qputenv("PULSE_COOKIE", dir_.filePath(QStringLiteral("client-cookie")).toUtf8());
    qputenv("PULSE_SERVER", QByteArray::fromStdString(address()));
    process_.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--disable-shm=yes"), QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=nul"), QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + folder +
             QStringLiteral("/native")});
    if (!process_.waitForStarted(5000)) {
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < giveUp && process_.state() == QProcess::Running) {
        if (QFileInfo::exists(folder + QStringLiteral("/native"))) {
            keepBrisk_ = std::make_unique<SinkRecording>(address(), 44100, 1);
            if (keepBrisk_->recording()) {
                ready_ = keepBrisk_->waitForSamples(5s);
                return;
            }
        }
        process_.waitForFinished(50);
    }
}

PrivatePulseServer::~PrivatePulseServer() {
    keepBrisk_.reset();
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_COOKIE");
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
}

std::string PrivatePulseServer::log() {
    return process_.readAll().toStdString() + process_.errorString().toStdString();
}

std::string PrivatePulseServer::address() const {
    return "unix:" + dir_.filePath(QStringLiteral("native")).toStdString();
}

SinkRecording::SinkRecording(const std::string& server, int sampleRate, int channels)
    : stream_(openMonitor(server, sampleRate, channels)) {
    if (stream_ == nullptr) {
        return;
    }
    reader_ = std::thread([this, channels] {
        std::vector<float> chunk(441 * static_cast<std::size_t>(channels));
        int error = 0;
        while (!stopping_ &&
               pa_simple_read(stream_, chunk.data(), chunk.size() * sizeof(float), &error) == 0) {
            const std::lock_guard lock(mutex_);
            samples_.insert(samples_.end(), chunk.begin(), chunk.end());
            arrived_.notify_all();
        }
    });
}

SinkRecording::~SinkRecording() {
    stop();
}

bool SinkRecording::waitForSamples(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [this] { return !samples_.empty(); });
}

bool SinkRecording::waitForSound(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [this] {
        return std::any_of(samples_.begin(), samples_.end(),
                           [](float sample) { return std::abs(sample) > kAudible; });
    });
}

std::vector<float> SinkRecording::stop() {
    stopping_ = true;
    if (reader_.joinable()) {
        reader_.join();
    }
    if (stream_ != nullptr) {
        pa_simple_free(stream_);
        stream_ = nullptr;
    }
    const std::lock_guard lock(mutex_);
    return std::move(samples_);
}

::testing::AssertionResult heard(const std::vector<float>& recorded,
                                 const platform::sound::Sound& sound) {
    // A null sink that joins a new stream in the middle of a block leaves out the
    // stream's start up to the end of that block; the test server's blocks are 10 ms.
    constexpr std::ptrdiff_t kLostLeadIn = 882;
    // Two steps of a 16-bit sink, whose full scale is 32767 for 1.0.
    constexpr float kTolerance = 4.0f / 32768;

    const int channels = sound.channels;
    const auto frames = [&](const std::vector<float>& v) {
        return static_cast<std::ptrdiff_t>(v.size()) / channels;
    };
    // The loudest channel of a frame; silence outside the recording.
    const auto level = [&](const std::vector<float>& v, std::ptrdiff_t frame) {
        float loudest = 0;
        for (int c = 0; frame >= 0 && frame < frames(v) && c < channels; ++c) {
            loudest = std::max(loudest, std::abs(v[std::size_t(frame * channels + c)]));
        }
        return loudest;
    };
    // How far the recording is from the sound over the sound's frames [from, to)
    // when the sound starts at the recording's frame `origin`.
    const auto difference = [&](std::ptrdiff_t origin, std::ptrdiff_t from, std::ptrdiff_t to) {
        float worst = 0;
        for (std::ptrdiff_t f = from; f < to; ++f) {
            const std::ptrdiff_t r = origin + f;
            for (int c = 0; c < channels; ++c) {
                const float want =
                    std::clamp(sound.samples[std::size_t(f * channels + c)], -1.0f, 1.0f);
                const float got =
                    r >= 0 && r < frames(recorded) ? recorded[std::size_t(r * channels + c)] : 0.0f;
                if (f < kLostLeadIn && got == 0.0f) {
                    continue;
                }
                worst = std::max(worst, std::abs(got - want));
            }
        }
        return worst;
    };

    std::ptrdiff_t soundStart = 0;
    while (soundStart < frames(sound.samples) && level(sound.samples, soundStart) <= kAudible) {
        ++soundStart;
    }
    std::ptrdiff_t recordedStart = 0;
    while (recordedStart < frames(recorded) && level(recorded, recordedStart) <= kAudible) {
        ++recordedStart;
    }
    if (recordedStart == frames(recorded)) {
        return ::testing::AssertionFailure() << "the sink heard nothing";
    }
    // The recording's first audible frame is the sound's first one, or a later one
    // when the lead-in was lost.
    const std::ptrdiff_t probeEnd = std::min(frames(sound.samples), kLostLeadIn + 2205);
    std::ptrdiff_t origin = 0;
    float closest = INFINITY;
    for (std::ptrdiff_t lost = 0; lost <= kLostLeadIn; ++lost) {
        const std::ptrdiff_t candidate = recordedStart - soundStart - lost;
        const float d = difference(candidate, kLostLeadIn, probeEnd);
        if (d < closest) {
            closest = d;
            origin = candidate;
        }
    }
    // A recording stopped too early is told apart from a sound that was played wrong.
    if (const std::ptrdiff_t missing = origin + frames(sound.samples) - frames(recorded);
        missing > 0) {
        return ::testing::AssertionFailure()
               << "the recording ends " << missing * 1000 / sound.sampleRate
               << " ms before the sound (the sound taken to start at frame " << origin << " of "
               << frames(recorded) << ")";
    }
    const float worst = difference(origin, 0, frames(sound.samples));
    if (worst > kTolerance) {
        return ::testing::AssertionFailure() << "the recording differs from the sound by up to "
                                             << worst << " (the sound taken to start at frame "
                                             << origin << " of " << frames(recorded) << ")";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult heardAlike(const std::vector<float>& recorded,
                                      const platform::sound::Sound& sound) {
    // How far the two may differ: by a block in length (a resampler's filter rings a
    // little before and after), and by a tenth of the loudest block in any block's
    // loudness.
    constexpr double kLengthTolerance = 0.010;
    constexpr float kLoudnessTolerance = 0.1f;

    const int channels = sound.channels;
    const std::ptrdiff_t block = sound.sampleRate / 100;
    const auto frames = [&](const std::vector<float>& v) {
        return static_cast<std::ptrdiff_t>(v.size()) / channels;
    };
    const auto audible = [&](const std::vector<float>& v, std::ptrdiff_t frame) {
        for (int c = 0; c < channels; ++c) {
            if (std::abs(v[std::size_t(frame * channels + c)]) > kAudible) {
                return true;
            }
        }
        return false;
    };
    // The frames from the first audible one to the one after the last.
    struct Span {
        std::ptrdiff_t begin = 0;
        std::ptrdiff_t end = 0;
    };
    const auto audibleSpan = [&](const std::vector<float>& v) {
        Span span{0, frames(v)};
        while (span.begin < span.end && !audible(v, span.begin)) {
            ++span.begin;
        }
        while (span.end > span.begin && !audible(v, span.end - 1)) {
            --span.end;
        }
        return span;
    };
    // The root mean square of the block of `v` that starts at `frame`.
    const auto loudness = [&](const std::vector<float>& v, std::ptrdiff_t frame) {
        double sum = 0;
        const std::ptrdiff_t end = std::min(frame + block, frames(v));
        for (std::ptrdiff_t f = frame; f < end; ++f) {
            for (int c = 0; c < channels; ++c) {
                const double sample = v[std::size_t(f * channels + c)];
                sum += sample * sample;
            }
        }
        return static_cast<float>(std::sqrt(sum / double(block * channels)));
    };

    const Span want = audibleSpan(sound.samples);
    const Span got = audibleSpan(recorded);
    if (got.begin == got.end) {
        return ::testing::AssertionFailure() << "the sink heard nothing";
    }
    const double wantSeconds = double(want.end - want.begin) / sound.sampleRate;
    const double gotSeconds = double(got.end - got.begin) / sound.sampleRate;
    if (std::abs(gotSeconds - wantSeconds) > kLengthTolerance) {
        return ::testing::AssertionFailure()
               << "the sink sounded for " << gotSeconds * 1000 << " ms, the sound for "
               << wantSeconds * 1000 << " ms";
    }
    // The loudness of each block against the loudest one: a server that mixes a
    // mono sound into its stereo sink and back changes the level, not the shape.
    const auto loudnessShape = [&](const std::vector<float>& v, Span span) {
        std::vector<float> shape;
        for (std::ptrdiff_t f = span.begin; f < span.begin + (want.end - want.begin); f += block) {
            shape.push_back(loudness(v, f));
        }
        const float loudest = *std::max_element(shape.begin(), shape.end());
        for (float& l : shape) {
            l /= loudest;
        }
        return shape;
    };
    // The recording is lined up with the sound where their shapes agree best, within
    // 20 ms of their first audible frames: a sharp attack that starts within a
    // resampler's filter crosses the level of silence a little earlier or later.
    const std::vector<float> wantShape = loudnessShape(sound.samples, want);
    const std::ptrdiff_t step = sound.sampleRate / 1000;
    float closest = INFINITY;
    std::size_t worstBlock = 0;
    std::vector<float> gotShape;
    for (std::ptrdiff_t shift = -20 * step; shift <= 20 * step; shift += step) {
        const std::vector<float> shape =
            loudnessShape(recorded, {std::max<std::ptrdiff_t>(0, got.begin + shift), got.end});
        float worst = 0;
        std::size_t where = 0;
        for (std::size_t b = 0; b < wantShape.size(); ++b) {
            if (const float d = std::abs(shape[b] - wantShape[b]); d > worst) {
                worst = d;
                where = b;
            }
        }
        if (worst < closest) {
            closest = worst;
            worstBlock = where;
            gotShape = shape;
        }
    }
    if (closest > kLoudnessTolerance) {
        return ::testing::AssertionFailure()
               << "at " << worstBlock * 10 << " ms into the sound the sink is "
               << gotShape[worstBlock] << " of its loudest, the sound " << wantShape[worstBlock]
               << " of its loudest";
    }
    return ::testing::AssertionSuccess();
}

std::vector<float> recordWhile(const std::string& server, const platform::sound::Sound& sound,
                               const std::function<void()>& play) {
    SinkRecording recording(server, sound.sampleRate, sound.channels);
    EXPECT_TRUE(recording.recording());
    play();
    // What the sink has played reaches its monitor a fragment later.
    std::this_thread::sleep_for(150ms);
    return recording.stop();
}

SilentSocket::SilentSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        return;
    }
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, 8) != 0) {
        close();
    }
}

int SilentSocket::takeWaitingConnections() {
    int count = 0;
    for (int client;
         (client = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        taken_.push_back(client);
        ++count;
    }
    return count;
}

void SilentSocket::close() {
    for (int client : taken_) {
        ::close(client);
    }
    taken_.clear();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace nefelio::testing
