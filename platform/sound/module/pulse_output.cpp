#include "platform/sound/module/pulse_output.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/stream.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace nefelio::platform::sound {
namespace {

constexpr char kApplicationName[] = "Nefelio";
// The latency asked of the server: the sound starts at once, and draining waits
// little longer than the sound itself.
constexpr pa_usec_t kLatencyMicroseconds = 100'000;

struct MainloopFree {
    void operator()(pa_mainloop* loop) const { pa_mainloop_free(loop); }
};
struct ContextEnd {
    void operator()(pa_context* context) const {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
};
struct StreamEnd {
    void operator()(pa_stream* stream) const {
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
};
struct OperationUnref {
    void operator()(pa_operation* operation) const { pa_operation_unref(operation); }
};

// Runs the loop, blocking, until `done()`; false if the loop fails or `good()` does
// not hold on the way.
template <typename Done, typename Good>
bool runUntil(pa_mainloop* loop, Done done, Good good) {
    while (!done()) {
        if (!good() || pa_mainloop_iterate(loop, 1, nullptr) < 0) {
            return false;
        }
    }
    return true;
}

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
    const std::unique_ptr<pa_mainloop, MainloopFree> loop(pa_mainloop_new());
    if (!loop) {
        return;
    }
    const std::unique_ptr<pa_context, ContextEnd> context(
        pa_context_new(pa_mainloop_get_api(loop.get()), kApplicationName));
    if (!context || pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        return;
    }
    const auto contextGood = [&] {
        return PA_CONTEXT_IS_GOOD(pa_context_get_state(context.get()));
    };
    if (!runUntil(
            loop.get(), [&] { return pa_context_get_state(context.get()) == PA_CONTEXT_READY; },
            contextGood)) {
        return;
    }

    const pa_sample_spec format = floatSampleFormat(sound.sampleRate, sound.channels);
    // The default layouts go up to six channels, and without a map no stream of more
    // would be made: the usual layout is extended with auxiliary channels.
    pa_channel_map layout{};
    pa_channel_map_init_extend(&layout, format.channels, PA_CHANNEL_MAP_DEFAULT);
    const std::unique_ptr<pa_stream, StreamEnd> stream(
        pa_stream_new(context.get(), name.c_str(), &format, &layout));
    if (!stream) {
        return;
    }
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kLatencyMicroseconds, &format));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(stream.get(), nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                   nullptr, nullptr) < 0) {
        return;
    }
    const auto streamGood = [&] { return PA_STREAM_IS_GOOD(pa_stream_get_state(stream.get())); };
    if (!runUntil(
            loop.get(), [&] { return pa_stream_get_state(stream.get()) == PA_STREAM_READY; },
            streamGood)) {
        return;
    }
    started();

    // The server is handed the whole sound at once, as much as its buffer for the
    // stream holds, rather than a latency's worth at a time: it then plays on
    // whatever holds up this process (a loaded machine, a slow build), where a
    // buffer run dry would lose part of the sound. A longer sound's rest follows as
    // the server asks for it.
    const auto* bytes = reinterpret_cast<const char*>(sound.samples.data());
    const std::size_t total = sound.samples.size() * sizeof(float);
    const std::size_t frameBytes = pa_frame_size(&format);
    const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream.get());
    std::size_t allowance = granted ? granted->maxlength : 0;
    for (std::size_t written = 0; written < total;) {
        const std::size_t asked = pa_stream_writable_size(stream.get());
        if (asked == static_cast<std::size_t>(-1)) {
            return;
        }
        std::size_t chunk = std::min(std::max(asked, allowance), total - written);
        chunk -= chunk % frameBytes;
        if (chunk == 0) {
            if (!streamGood() || pa_mainloop_iterate(loop.get(), 1, nullptr) < 0) {
                return;
            }
            continue;
        }
        if (pa_stream_write(stream.get(), bytes + written, chunk, nullptr, 0, PA_SEEK_RELATIVE) <
            0) {
            return;
        }
        written += chunk;
        allowance = 0;
    }

    // Draining waits until the server has played it all.
    const std::unique_ptr<pa_operation, OperationUnref> drain(
        pa_stream_drain(stream.get(), nullptr, nullptr));
    if (drain) {
        runUntil(
            loop.get(), [&] { return pa_operation_get_state(drain.get()) != PA_OPERATION_RUNNING; },
            streamGood);
    }
}

}  // namespace nefelio::platform::sound
