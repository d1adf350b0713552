// An X server of the benchmark's own (Xvfb), started on a free display number and
// ended with the object, so that no desktop and no other program share it.
#pragma once

#include <sys/types.h>

#include <string>

namespace nefelio::bench {

class PrivateDisplay {
  public:
    // Starts Xvfb with one screen of `width` x `height` at 24 bits and a black root
    // window. Throws std::runtime_error if it does not come up.
    PrivateDisplay(int width, int height);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // The value for DISPLAY, e.g. ":3".
    const std::string& name() const { return name_; }

  private:
    pid_t server_ = -1;
    std::string name_;
};

}  // namespace nefelio::bench
