#include "platform/sound/module/pulse_output.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cstdint>

namespace nefelio::platform::sound {
namespace {

constexpr char kApplicationName[] = "Nefelio";
constexpr pa_usec_t kBufferMicroseconds = 100'000;

}  // namespace

pa_sample_spec floatSampleFormat(int sampleRate, int channels) {
    pa_sample_spec format{};
    format.format = PA_SAMPLE_FLOAT32NE;
    format.rate = static_cast<std::uint32_t>(sampleRate);
    format.channels = static_cast<std::uint8_t>(channels);
    return format;
}

bool serverTakes(int sampleRate, int channels) {
    if (channels <= 0 || channels > int(PA_CHANNELS_MAX) || sampleRate <= 0) {
        return false;
    }
    const pa_sample_spec format = floatSampleFormat(sampleRate, channels);
    return pa_sample_spec_valid(&format) != 0;
}

void playToEnd(const Sound& sound, const std::string& name, const std::function<void()>& started) {
    const pa_sample_spec format = floatSampleFormat(sound.sampleRate, sound.channels);
    // A short buffer on the server: the sound starts at once, and draining waits
    // little longer than the sound itself.
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferMicroseconds, &format));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, kApplicationName, PA_STREAM_PLAYBACK, nullptr,
                                      name.c_str(), &format, nullptr, &buffer, &error);
    if (stream == nullptr) {
        return;
    }
    started();
    // Writing hands the samples to the server; draining waits until they are heard.
    if (pa_simple_write(stream, sound.samples.data(), sound.samples.size() * sizeof(float),
                        &error) == 0) {
        pa_simple_drain(stream, &error);
    }
    pa_simple_free(stream);
}

}  // namespace nefelio::platform::sound
