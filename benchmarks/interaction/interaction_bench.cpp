// What one pointer event costs on the main window: the handler and the repaint it
// schedules, on Qt's offscreen platform at scale 1, pinned to one core. Each case
// reports the median and the 99th percentile of single events and the pixels
// repainted per event; after the run, whether each is within its target.
//
// The targets are judged on the CPU time the process spends on each event: on a
// machine shared with other work, the wall time of the slowest events is the time
// slices others took from the core, which is printed beside it.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <time.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "main_window/main_window.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_startup.h"
#include "platform/qt/window_widget.h"

namespace nefelio::bench {
namespace {

using platform::kTwipsPerPixel;

constexpr double kMaxMedianMs = 0.2;
constexpr double kMaxP99Ms = 1.0;
constexpr int kEvents = 3000;

// Counts the pixels the window is asked to repaint.
class PaintCounter : public QObject {
  public:
    long long pixels = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<long long>(r.width()) * r.height();
            }
        }
        return false;
    }
};

// The main window on screen, as the program starts it, driven by toolkit events.
struct Program {
    platform::qt::QtServices services;
    main_window::MainWindow window{services};
    platform::qt::WindowWidget* widget = nullptr;
    PaintCounter counter;

    Program() {
        window.start();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("menu")) {
                widget = static_cast<platform::qt::WindowWidget*>(w);
            }
        }
        settle();
        widget->installEventFilter(&counter);
    }

    // The window position of the centre of `control`, in pixels.
    QPointF centreOf(std::string_view control) const {
        const platform::Rect r = window.model().rect(window.model().id(control));
        const int border = widget->insideOffset();
        return {(r.left + r.width / 2.0) / kTwipsPerPixel + border,
                (r.top + r.height / 2.0) / kTwipsPerPixel + border};
    }
    // A point where the backdrop itself takes the pointer, with no control over it.
    QPointF onBackdrop() const {
        const platform::ControlId backdrop = window.model().id("imagenfondo");
        for (int y = 100; y < 400; ++y) {
            for (int x = 100; x < 500; ++x) {
                if (window.model().hitTest({x * kTwipsPerPixel, y * kTwipsPerPixel}) == backdrop) {
                    return {x + widget->insideOffset() + 0.5, y + widget->insideOffset() + 0.5};
                }
            }
        }
        return {};
    }
    bool visible(std::string_view control) const {
        return window.model().isVisible(window.model().id(control));
    }

    void send(QEvent::Type type, QPointF pos) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // Carries out the repaint that the events so far scheduled.
    static void settle() { QCoreApplication::processEvents(); }

    void move(QPointF pos) {
        send(QEvent::MouseMove, pos);
        settle();
    }
    void click(QPointF pos) {
        send(QEvent::MouseButtonPress, pos);
        send(QEvent::MouseButtonRelease, pos);
        settle();
    }
};

Program* program = nullptr;

// The process's CPU time so far, in ms.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Percentiles {
    double median;
    double p99;
};

Percentiles percentiles(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 99 / 100]};
}

struct Figures {
    std::string name;
    Percentiles cpu;
    Percentiles wall;
    double pixels;  // repainted per event
    bool meetsTime() const { return cpu.median < kMaxMedianMs && cpu.p99 < kMaxP99Ms; }
};
std::vector<Figures> results;

// Times `timed` once per iteration, after `untimed`, and records the figures.
void measure(benchmark::State& state, const char* name, const std::function<void()>& untimed,
             const std::function<void()>& timed) {
    std::vector<double> cpu;
    std::vector<double> wall;
    long long pixels = 0;
    for (auto _ : state) {
        untimed();
        const long long before = program->counter.pixels;
        const double cpuStart = cpuMs();
        const auto start = std::chrono::steady_clock::now();
        timed();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        cpu.push_back(cpuMs() - cpuStart);
        pixels += program->counter.pixels - before;
        state.SetIterationTime(took.count());
        wall.push_back(took.count() * 1e3);
    }
    const Figures f{name, percentiles(cpu), percentiles(wall),
                    double(pixels) / double(wall.size())};
    results.push_back(f);
    state.counters["median_ms"] = f.cpu.median;
    state.counters["p99_ms"] = f.cpu.p99;
    state.counters["px_repainted"] = f.pixels;
}

// Back and forth between a photograph, which names its cloud and explains it, and
// the backdrop, which takes the hints away again.
void PointerMoveChangingHints(benchmark::State& state) {
    Program& p = *program;
    const QPointF cloud = p.centreOf("cumus");
    const QPointF backdrop = p.onBackdrop();
    p.move(cloud);
    const bool shown = p.visible("forma");
    p.move(backdrop);
    if (!shown || p.visible("forma")) {
        state.SkipWithError("the hints do not change");
        return;
    }
    bool overCloud = false;
    measure(
        state, "pointer move changing hints", [] {},
        [&] {
            overCloud = !overCloud;
            p.move(overCloud ? cloud : backdrop);
        });
}

// Moves within the backdrop, where nothing changes and nothing is to be repainted.
void PointerMoveChangingNothing(benchmark::State& state) {
    Program& p = *program;
    const QPointF backdrop = p.onBackdrop();
    p.move(backdrop);
    bool right = false;
    measure(
        state, "pointer move changing nothing", [] {},
        [&] {
            right = !right;
            p.move(backdrop + QPointF(right ? 3 : 0, 0));
        });
}

// A click on a wind after a click on a cloud (not timed): the forecast shows.
void ClickShowingForecast(benchmark::State& state) {
    Program& p = *program;
    const QPointF cloud = p.centreOf("cumus");
    const QPointF wind = p.centreOf("este");
    measure(
        state, "click showing a forecast", [&] { p.click(cloud); }, [&] { p.click(wind); });
    if (!p.visible("respues1")) {
        state.SkipWithError("no forecast showed");
    }
}

BENCHMARK(PointerMoveChangingHints)
    ->Iterations(kEvents)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PointerMoveChangingNothing)
    ->Iterations(kEvents)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ClickShowingForecast)
    ->Iterations(kEvents)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One core, as the target says: the one the benchmark starts on.
void pinToOneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(sched_getcpu(), &set);
    sched_setaffinity(0, sizeof set, &set);
}

}  // namespace
}  // namespace nefelio::bench

int main(int argc, char** argv) {
    using namespace nefelio::bench;
    pinToOneCore();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    benchmark::Initialize(&argc, argv);
    if (!nefelio::platform::qt::prepareDisplay()) {
        return 2;
    }
    QApplication app(argc, argv);
    nefelio::platform::qt::displayOpened();
    Program p;
    program = &p;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double windowPixels = double(p.widget->width()) * p.widget->height();
    bool met = true;
    std::printf(
        "Pointer events, handler and repaint, CPU time per event (targets: median < "
        "%.1f ms, 99th percentile < %.0f ms); wall time beside it\n",
        kMaxMedianMs, kMaxP99Ms);
    for (const Figures& f : results) {
        const bool repaintMet = f.name.find("nothing") == std::string::npos || f.pixels == 0;
        const bool ok = f.meetsTime() && repaintMet;
        met = met && ok;
        std::printf(
            "  %-29s median %.3f ms, p99 %.3f ms (wall %.3f, %.3f); repainted %.0f px, "
            "%.1f%% of the window  %s\n",
            f.name.c_str(), f.cpu.median, f.cpu.p99, f.wall.median, f.wall.p99, f.pixels,
            100.0 * f.pixels / windowPixels, ok ? "met" : "NOT MET");
    }
    return met ? 0 : 1;
}
