// Starts a program on an X display and watches from outside for its first painted
// frame: the moment its top-level window's first pixel turns from the black of the
// root window to the program's own colour. Nothing in the program is changed for it.
#pragma once

#include <memory>
#include <string>

namespace nefelio::bench {

struct StartupRun {
    double wallMs = 0;     // from starting the process to its first painted frame
    double cpuMs = 0;      // user and system time of the process until it was ended
    double peakMb = 0;     // VmHWM at the first frame, in MiB
    double idleCpuMs = 0;  // CPU time over the idle period after the first frame
    int width = 0;         // the window's size in pixels
    int height = 0;
};

class FirstFrameWatch {
  public:
    // Connects to `display`. Throws std::runtime_error without it or its Damage extension.
    explicit FirstFrameWatch(const std::string& display);
    ~FirstFrameWatch();
    FirstFrameWatch(const FirstFrameWatch&) = delete;
    FirstFrameWatch& operator=(const FirstFrameWatch&) = delete;

    // Starts `program` on the display, waits for its first frame, then, when
    // `idleSeconds` is positive, leaves it alone that long; then kills it and waits
    // until its window is gone. Throws std::runtime_error if no frame comes in 20 s.
    StartupRun run(const std::string& program, double idleSeconds = 0);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nefelio::bench
