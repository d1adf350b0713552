/*
 * Plays a sound on a detached worker through PulseAudio's blocking simple API. The worker opens a
 * stream named after the playback and reports Playing once the server accepts it. It then writes
 * and drains the samples and reports Ended. If no stream can be opened, Playing is skipped and
 * Connecting turns straight into Ended.
 */
#include "platform/qt/pulse_output.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <system_error>
#include <thread>

namespace nefelio::platform::qt {
namespace {

constexpr char kApplicationName[] = "Nefelio";
constexpr pa_usec_t kBufferMicroseconds = 100'000;

void play(Playback& playback) {
    const Sound& sound = playback.sound();
    const pa_sample_spec format = floatSampleFormat(sound.sampleRate, sound.channels);
    // A short buffer on the server: the sound starts at once, and draining waits
    // little longer than the sound itself.
    pa_buffer_attr buffer{};
    // A value of -1 leaves maxlength, prebuf, minreq and fragsize to the server.
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    // The target length is 100 ms in this format: at 48000 Hz with 2 float channels, that is 38400
    // bytes.
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferMicroseconds, &format));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, kApplicationName, PA_STREAM_PLAYBACK, nullptr,
                                      playback.name().c_str(), &format, nullptr, &buffer, &error);
    if (stream == nullptr) {
        return;
    }
    playback.advance(Playback::Stage::Playing);
    // Writing hands the samples to the server; draining waits until they are heard.
    if (pa_simple_write(stream, sound.samples.data(), sound.samples.size() * sizeof(float),
                        &error) == 0) {
        pa_simple_drain(stream, &error);
    }
    pa_simple_free(stream);
}

}  // namespace

pa_sample_spec floatSampleFormat(int sampleRate, int channels) {
    pa_sample_spec format{};
    format.format = PA_SAMPLE_FLOAT32NE;
    format.rate = static_cast<std::uint32_t>(sampleRate);
    format.channels = static_cast<std::uint8_t>(channels);
    return format;
}

bool serverTakes(const Sound& sound) {
    // The ranges are checked before floatSampleFormat casts them, since there a channel count over
    // 255 or a negative rate would wrap.
    if (sound.channels <= 0 || sound.channels > int(PA_CHANNELS_MAX) || sound.sampleRate <= 0) {
        return false;
    }
    const pa_sample_spec format = floatSampleFormat(sound.sampleRate, sound.channels);
    return pa_sample_spec_valid(&format) != 0;
}

void startPulseWorker(std::shared_ptr<Playback> playback) {
    try {
        std::thread([playback] {
            play(*playback);
            playback->advance(Playback::Stage::Ended);
        }).detach();
    } catch (const std::system_error&) {
        playback->advance(Playback::Stage::Ended);
    }
}

}  // namespace nefelio::platform::qt
