// Start-up of the program against a bare Qt window, side by side on a private X
// server: runs both alternately, then prints the medians of the wall time to the
// first painted frame, of the CPU time and of the peak memory, their ratios and
// whether each is within its target; then the program's CPU time over idle seconds.
//
//   nefelio_startup_bench PROGRAM REFERENCE [RUNS]
//
// Exits with 1 if a target is missed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/startup/first_frame.h"
#include "benchmarks/startup/private_display.h"

using namespace nefelio::bench;

namespace {

constexpr double kMaxRatio = 1.10;
constexpr double kIdleSeconds = 10;
constexpr double kMaxIdleCpuMs = 1.0;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> wall, cpu, peak;
    void add(const StartupRun& r) {
        wall.push_back(r.wallMs);
        cpu.push_back(r.cpuMs);
        peak.push_back(r.peakMb);
    }
};

// Prints one row of the table; returns whether its ratio is within the target.
bool row(const char* what, const std::vector<double>& program,
         const std::vector<double>& reference) {
    const double p = median(program);
    const double r = median(reference);
    const double ratio = p / r;
    const bool met = ratio <= kMaxRatio;
    std::printf("  %-18s %10.2f %10.2f %8.3f   <= %.2f  %s\n", what, p, r, ratio, kMaxRatio,
                met ? "met" : "NOT MET");
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s PROGRAM REFERENCE [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const std::string reference = argv[2];
    const int runs = argc == 4 ? std::max(1, std::atoi(argv[3])) : 15;
    try {
        PrivateDisplay display(1280, 1024);
        FirstFrameWatch watch(display.name());
        // One unmeasured run of each: the files they map come into the page cache.
        const StartupRun first = watch.run(program);
        const StartupRun firstReference = watch.run(reference);
        if (first.width != firstReference.width || first.height != firstReference.height) {
            std::printf("warning: the windows differ in size: %dx%d against %dx%d\n", first.width,
                        first.height, firstReference.width, firstReference.height);
        }
        Series measured;
        Series floor;
        for (int i = 0; i < runs; ++i) {
            // Alternating which goes first cancels a drift in the machine's load.
            if (i % 2 == 0) {
                measured.add(watch.run(program));
                floor.add(watch.run(reference));
            } else {
                floor.add(watch.run(reference));
                measured.add(watch.run(program));
            }
        }
        std::printf("Start-up to the first painted frame, medians of %d alternating runs\n", runs);
        std::printf("  %-18s %10s %10s %8s   %s\n", "", "nefelio", "reference", "ratio", "target");
        bool met = row("wall time (ms)", measured.wall, floor.wall);
        met = row("CPU time (ms)", measured.cpu, floor.cpu) && met;
        met = row("peak memory (MiB)", measured.peak, floor.peak) && met;

        const StartupRun idle = watch.run(program, kIdleSeconds);
        const bool idleMet = idle.idleCpuMs < kMaxIdleCpuMs;
        std::printf("Idle: CPU time over %.0f s after the first frame: %.3f ms   < %.1f ms  %s\n",
                    kIdleSeconds, idle.idleCpuMs, kMaxIdleCpuMs, idleMet ? "met" : "NOT MET");
        return met && idleMet ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nefelio_startup_bench: %s\n", e.what());
        return 2;
    }
}
