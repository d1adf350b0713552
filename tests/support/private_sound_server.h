// A sound server of the test's own, reached through the PulseAudio protocol, with
// the null sink "nul" as its default sink. While it lives it is the server of this
// process's clients (PULSE_SERVER).
#pragma once

#include <string>

namespace nefelio::testing {

class PrivateSoundServer {
  public:
    virtual ~PrivateSoundServer() = default;
    // Whether the server answers and its sink plays; if not, log() tells why.
    virtual bool ready() const = 0;
    virtual std::string log() = 0;
    // The server's address for PULSE_SERVER.
    virtual std::string address() const = 0;
};

}  // namespace nefelio::testing
