// A seeded random-input soak of both windows on the null platform: long runs of
// pointer moves, clicks and keys, at random points and on every control, with the
// help window opened, hidden, closed by its title bar and opened again. After every
// event the state of the controls must be one the program can be in.
//
// Replay a failure with the seed it prints:
//   NEFELIO_SOAK_SEED=<seed> NEFELIO_SOAK_EVENTS=<n> ./nefelio_soak_tests
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forecast/cloud_catalogue.h"
#include "forecast/forecast_table.h"
#include "forecast/season_rule.h"
#include "help_window/help_window.h"
#include "main_window/main_window.h"
#include "platform/keys.h"
#include "platform/testing/fake_services.h"

namespace nefelio {
namespace {

namespace colours = platform::colours;
using platform::Point;
using platform::Window;

// splitmix64: small, fast and the same on every platform, so a seed replays anywhere.
class Random {
  public:
    // The generator's whole state is this one number, so two Randoms made with the same seed give
    // the same sequence; that is what lets a printed seed replay a run.
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Each call advances the state by a fixed odd step and then mixes that value with shifts and
    // multiplications. The state changes nowhere else, so the output depends only on the seed and
    // on how many calls came before.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A value in [0, n) by remainder: next() = 1234 and n = 100 give 34. n must be positive, since
    // zero divides by zero and a negative n converts to a huge unsigned divisor.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // True with about percent in 100 odds: chance(35) is true when below(100) returns 0 through
    // 34.
    bool chance(int percent) { return below(100) < percent; }

  private:
    std::uint64_t state_;
};

// These helpers read a control's state by its design name, so the checks below read like the rules
// they state.
bool visible(const Window& w, std::string_view name) {
    return w.isVisible(w.id(name));
}
bool red(const Window& w, std::string_view name) {
    return w.textColour(w.id(name)) == colours::kRed;
}
const std::string& caption(const Window& w, std::string_view name) {
    return w.caption(w.id(name));
}

// Each control whose visibility and text colour make up the forecast state. forecastState folds
// every one of them into its string, so a pointer move could change a control left out of this
// list without being noticed.
const char* const kForecastControls[] = {
    "punta1",    "punta2",     "punta3",     "punta4",     "punta5",   "punta6",     "zonanorte",
    "zonasur",   "puntarriba", "puntabajo",  "direviento", "norte",    "noreste",    "este",
    "sureste",   "sur",        "suroeste",   "oeste",      "noroeste", "tapa",       "mayo",
    "noviembre", "fecha1",     "fecha2",     "respues1",   "respues2", "cirrosespe", "altocumu",
    "altoestra", "cumus",      "estratocus", "nimbo",      "ponefoto"};

// Keyboard focus never rests on a control that cannot be seen.
std::optional<std::string> focusFault(const Window& w) {
    // focus() may hold no control; a focused control that is hidden is reported by its design
    // name.
    const auto focus = w.focus();
    if (focus && !w.isVisible(*focus)) {
        return "focus on the hidden " + std::string(w.controlDesign(*focus).name);
    }
    return std::nullopt;
}

// Everything the forecast workflow owns; hover must never change it.
std::string forecastState(const Window& w) {
    // A text snapshot that is compared whole, before and after a pointer move. It holds the four
    // captions separated by bars, then, for each control, 1 or 0 for visibility followed by its
    // colour's rgb value. For example, a visible control whose rgb is 255 adds "1255".
    std::string s = caption(w, "meteo") + "|" + caption(w, "zona") + "|" + caption(w, "respues1") +
                    "|" + caption(w, "respues2") + "|";
    for (const char* name : kForecastControls) {
        s += visible(w, name) ? '1' : '0';
        s += std::to_string(w.textColour(w.id(name)).rgb());
    }
    return s;
}

// What is wrong with the main window's state, or nothing. `zoneAtWind` is the zone
// key when a wind label was last clicked: a later zone choice changes no forecast
// already shown.
std::optional<std::string> mainWindowFault(const Window& w, const std::string& date,
                                           const std::string& zoneAtWind) {
    // Tells whether every named control has the visibility `shown`, stopping at the first that
    // differs.
    const auto all = [&](std::initializer_list<const char*> names, bool shown) {
        for (const char* n : names) {
            if (visible(w, n) != shown) {
                return false;
            }
        }
        return true;
    };
    // "cumus" stands for the whole set of photographs; the check below requires the other five to
    // match it.
    const bool photos = visible(w, "cumus");
    if (!all({"cirrosespe", "altocumu", "altoestra", "cumus", "estratocus", "nimbo"}, photos)) {
        return "the photographs are not all shown or all hidden";
    }
    if (visible(w, "ponefoto") == photos) {
        return "the show-photographs picture and the photographs are both shown or both hidden";
    }
    // Counts the visible cloud arrows; each one must belong to the cloud whose key is stored in
    // the hidden "meteo" caption.
    int arrows = 0;
    for (std::size_t i = 0; i < forecast::kClouds.size(); ++i) {
        if (visible(w, forecast::kClouds[i].arrow)) {
            ++arrows;
            if (caption(w, "meteo") != forecast::kClouds[i].key) {
                return "the arrow of " + std::string(forecast::kClouds[i].photograph) +
                       " is shown but meteo is " + caption(w, "meteo");
            }
        }
    }
    if (arrows > 1) {
        return "more than one photograph arrow";
    }
    // A visible "direviento" marks that a cloud has been chosen; the arrow, every wind label and
    // the map halves must all agree with it.
    const bool chosen = visible(w, "direviento");
    if ((arrows == 1) != chosen || (chosen && !photos)) {
        return "a cloud arrow without the wind caption, or the other way round";
    }
    for (std::string_view wind : forecast::kWindLabels) {
        if (visible(w, wind) != chosen) {
            return "wind label " + std::string(wind) + " out of step with the wind caption";
        }
    }
    const bool north = visible(w, "zonanorte");
    const bool south = visible(w, "zonasur");
    if ((north || south) != chosen) {
        return "the map out of step with the cloud choice";
    }
    // A north half shown alone needs its upper marker and a zone other than "sur"; a south half
    // shown alone needs its lower marker and the zone "sur". Both halves shown together is not
    // checked here.
    if (north && !south && (caption(w, "zona") == "sur" || !visible(w, "puntarriba"))) {
        return "the north half alone without its marker or with the south zone";
    }
    if (south && !north && (caption(w, "zona") != "sur" || !visible(w, "puntabajo"))) {
        return "the south half alone without its marker or without the south zone";
    }
    if (!chosen && (visible(w, "puntarriba") || visible(w, "puntabajo"))) {
        return "a zone marker without a map";
    }
    const bool forecastShown = visible(w, "tapa");
    if (!all({"mayo", "noviembre", "respues1", "respues2"}, forecastShown)) {
        return "the forecast panel and its labels out of step";
    }
    if (forecastShown && !chosen) {
        return "a forecast without a cloud";
    }
    // While a forecast is shown exactly one wind label is red, and otherwise none is. lastWind
    // keeps the index of the red label, which is the last one if there were several.
    int redWinds = 0;
    std::size_t lastWind = 0;
    for (std::size_t i = 0; i < forecast::kWindLabels.size(); ++i) {
        if (red(w, forecast::kWindLabels[i])) {
            ++redWinds;
            lastWind = i;
        }
    }
    if (redWinds != (forecastShown ? 1 : 0)) {
        return std::to_string(redWinds) + " red wind labels";
    }
    if (chosen && red(w, "direviento") != forecastShown) {
        return "the wind caption's colour out of step with the forecast";
    }
    // The season comes from the session's date. fecha2 is shown with a forecast in the
    // November-to-April season, fecha1 with a forecast in the other season, and neither without a
    // forecast.
    const bool winter = forecast::seasonForDate(date) == forecast::Season::NovemberToApril;
    if (visible(w, "fecha1") != (forecastShown && !winter) ||
        visible(w, "fecha2") != (forecastShown && winter)) {
        return "the season arrow does not match the date " + date;
    }
    // The forecast texts must equal the table cell for the red wind, the chosen cloud and the row
    // of the zone that was set when the wind was chosen, not the current zone.
    if (forecastShown) {
        const forecast::CloudKind* cloud = nullptr;
        std::size_t cloudIndex = 0;
        // No break here: if two clouds shared a key, the last match would win.
        for (std::size_t i = 0; i < forecast::kClouds.size(); ++i) {
            if (forecast::kClouds[i].key == caption(w, "meteo")) {
                cloud = &forecast::kClouds[i];
                cloudIndex = i;
            }
        }
        if (cloud == nullptr) {
            return "a forecast for no cloud";
        }
        const auto row = zoneAtWind == "sur" ? forecast::Row::South : forecast::Row::General;
        const forecast::ForecastPair cell = forecast::forecastCell(lastWind, cloudIndex, row);
        if (caption(w, "respues1") != cell.mayToOctober ||
            caption(w, "respues2") != cell.novemberToApril) {
            return "the forecast texts are not the table's cell";
        }
    }
    // Hover hints.
    if (visible(w, "forma") != visible(w, "sombraforma") ||
        (visible(w, "forma") && caption(w, "forma") != caption(w, "sombraforma"))) {
        return "the cloud name and its shadow differ";
    }
    if (visible(w, "explica") && !visible(w, "contorno")) {
        return "the explanation without its panel";
    }
    // The name and the explanation must come from one catalogue entry together; a name from one
    // cloud beside the explanation of another fails.
    if (visible(w, "forma") || visible(w, "explica")) {
        bool known = false;
        for (const auto& cloud : forecast::kClouds) {
            known |= caption(w, "forma") == cloud.displayName &&
                     caption(w, "explica") == cloud.explanation;
        }
        if (!known) {
            return "a name or explanation shown that belongs to no cloud: " + caption(w, "forma");
        }
    }
    if (visible(w, "selec1") && visible(w, "selec2")) {
        return "both map regions shown";
    }
    // At least one of the two door pictures must be visible at every moment.
    if (!visible(w, "salida") && !visible(w, "cierra")) {
        return "the door open without its hint";
    }
    const std::string& hint = caption(w, "limpia");
    // The first two accepted captions differ by one space; the third is the caption of the
    // show-photographs state.
    if (hint != " Limpia  pantalla " && hint != " Limpia pantalla " && hint != " Pone las fotos ") {
        return "the clear-screen hint reads " + hint;
    }
    // Controls that must stay visible whatever events arrive.
    for (const char* permanent : {"salir", "limpiatodo", "Label1", "Label2", "titulo",
                                  "sombratitulo", "salida1", "imagenfondo"}) {
        if (!visible(w, permanent)) {
            return std::string(permanent) + " is hidden";
        }
    }
    // "meteo" and "zona" hold the chosen cloud and zone as captions and must never be shown.
    if (visible(w, "meteo") || visible(w, "zona")) {
        return "a hidden store is shown";
    }
    return focusFault(w);
}

std::optional<std::string> helpWindowFault(const Window& w) {
    if (auto fault = focusFault(w)) {
        return fault;
    }
    // In the help window, the "viento" hint is visible exactly when "norte" is red, and when
    // "norte" is not red it must be blue.
    if (visible(w, "viento") != red(w, "norte")) {
        return "the wind hint out of step with the red wind label";
    }
    if (visible(w, "cierra") == visible(w, "salida1")) {
        return "the door and its hint out of step";
    }
    if (!red(w, "norte") && w.textColour(w.id("norte")) != colours::kBlue) {
        return "the wind label is neither blue nor red";
    }
    // Walks every control by index; each one except the six named below must stay visible.
    for (std::size_t i = 0; i < w.controlCount(); ++i) {
        const std::string_view name = w.controlDesign({i}).name;
        const bool changing = name == "cierra" || name == "salida1" || name == "viento" ||
                              name == "epoca" || name == "mapa" || name == "flecha";
        if (!changing && !w.isVisible({i})) {
            return std::string(name) + " is hidden";
        }
    }
    return std::nullopt;
}

// One run of a main window and its help window, until the program ends.
struct Session {
    // Each session draws its month from the shared generator, so the dates are fixed by the seed
    // as well. For example, below(12) = 8 gives month 9 and the date "09-15-2026".
    explicit Session(Random& random) {
        // A date of any month, so both seasons come up.
        const int month = 1 + random.below(12);
        services.date = (month < 10 ? "0" : "") + std::to_string(month) + "-15-2026";
        // The window is held by pointer so that a whole session can be replaced when the program
        // quits.
        main = std::make_unique<main_window::MainWindow>(services);
        main->start();
    }
    platform::testing::FakeServices services;
    std::unique_ptr<main_window::MainWindow> main;
    // Empty until a wind label is chosen. Like any zone other than "sur", it selects the general
    // row.
    std::string zoneAtWind;
};

// A point on a window: anywhere, or inside a control's rectangle, shown or not.
Point randomPoint(Random& random, const Window& w) {
    // 40 in 100 points fall anywhere on the window, with a 30-unit margin beyond every edge: for
    // an inside width of 8000, x is drawn from -30 to 8029. The rest fall inside a control's
    // rectangle, whether that control is shown or not.
    if (random.chance(40)) {
        const platform::Size inside = w.design().inside;
        return {random.below(inside.width + 60) - 30, random.below(inside.height + 60) - 30};
    }
    const platform::Rect r =
        w.rect({static_cast<std::size_t>(random.below(int(w.controlCount())))});
    // max(1, …) keeps below() from receiving zero for a control with no width or height; such a
    // control gives its left or top edge.
    return {r.left + random.below(std::max(1, r.width)),
            r.top + random.below(std::max(1, r.height))};
}

struct Outcome {
    std::uint64_t events = 0;
    std::uint64_t sessions = 0;
    std::uint64_t withForecast = 0;  // events after which a forecast was shown
    std::uint64_t withHelp = 0;      // events after which the help window was shown
    std::uint64_t helpClosed = 0;    // closings by the help window's title bar
    // Set at the first fault. soak returns at once, so `events` then holds the zero-based index of
    // the failing event.
    std::optional<std::string> failure;
};

// A key as a keyboard user presses them: mostly the keys that move focus and press,
// Esc now and then (`escapePercent`), and any other character.
int randomKey(Random& random, int escapePercent) {
    using namespace platform;
    constexpr int kFocusAndPress[] = {kKeyTab, kKeyBacktab, kKeyLeft,  kKeyRight,
                                      kKeyUp,  kKeyDown,    kKeySpace, kKeyEnter};
    if (random.chance(escapePercent)) {
        return kKeyEscape;
    }
    // After the Esc draw, 80 in 100 keys are focus-and-press keys; the rest are any code from 0 to
    // 255, which may again be one of those keys.
    if (random.chance(80)) {
        return kFocusAndPress[random.below(std::size(kFocusAndPress))];
    }
    return random.below(256);
}

// Runs up to `events` events from one seed. Every random choice, including each session's date,
// comes from one generator in a fixed order, so the same seed replays the same events.
Outcome soak(std::uint64_t seed, std::uint64_t events) {
    Random random(seed);
    Outcome out;
    auto session = std::make_unique<Session>(random);
    ++out.sessions;
    for (; out.events < events; ++out.events) {
        Session& s = *session;
        main_window::MainWindow& main = *s.main;
        // Looked up again on every event, because the help window appears only when it is opened
        // and may be closed and made anew.
        platform::testing::FakeNativeWindow* help = s.services.windowNamed("ayuda");
        // chance(35) is drawn only while a help window is visible, so the number of draws depends
        // on the state, which the seed fixes as well.
        const bool onHelp = help != nullptr && help->visible && random.chance(35);
        // Pointer moves on the main window must leave the forecast state alone.
        const int kind = random.below(100);
        // On the main window, 60 in 100 events are pointer moves, and the forecast snapshot is
        // taken only for those.
        const bool mainMove = !onHelp && kind < 60;
        const std::string before = mainMove ? forecastState(main.model()) : std::string();
        if (onHelp) {
            const Window& w = help->model;
            // One draw of `kind` splits events on the help window: 60 in 100 moves, 30 clicks, 7
            // keys and 3 closings by the title bar.
            if (kind < 60) {
                help->events.pointerMoved(randomPoint(random, w));
            } else if (kind < 90) {
                help->events.clicked(randomPoint(random, w));
            } else if (kind < 97) {
                help->events.keyPressed(randomKey(random, 20));
            } else {
                ++out.helpClosed;
                help->events.closedByUser();
                help->hide();  // the window system takes it away
            }
        } else if (mainMove) {
            main.pointerMoved(randomPoint(random, main.model()));
        } else if (kind < 88) {
            const Point p = randomPoint(random, main.model());
            // The name of the control under the point, or the window's own name "menu" when no
            // control is hit.
            const auto target = main.model().hitTest(p);
            const std::string_view name =
                target ? main.model().controlDesign(*target).name : std::string_view("menu");
            // Most clicks on the exit pictures become moves, so that runs grow long.
            if ((name == "salir" || name == "salida1") && random.chance(90)) {
                main.pointerMoved(p);
            } else {
                main.clicked(p);
            }
            // Records the zone after any event whose point fell on a wind label, whether or not
            // that label was visible.
            for (std::string_view wind : forecast::kWindLabels) {
                if (name == wind) {
                    s.zoneAtWind = caption(main.model(), "zona");
                }
            }
        } else {
            // Esc is rarer here than on the help window: 3 in 100 keys against 20.
            const int key = randomKey(random, 3);
            // Space and Enter press the focused control, as a click would.
            const auto focus = main.model().focus();
            // Space or Enter on a visible focused wind label counts as choosing that wind, so the
            // zone is recorded before the key is delivered.
            if (focus && (key == platform::kKeySpace || key == platform::kKeyEnter)) {
                for (std::string_view wind : forecast::kWindLabels) {
                    if (main.model().controlDesign(*focus).name == wind &&
                        main.model().isVisible(*focus)) {
                        s.zoneAtWind = caption(main.model(), "zona");
                    }
                }
            }
            main.keyPressed(key);
        }

        if (s.services.quitCount > 0) {
            // The program ended: no handler may run afterwards. Start again.
            main.pointerMoved({100, 100});
            main.clicked({7950 + 5, 5});
            // Two more events follow the quit; a quit count above one means a handler still acted
            // after the end.
            if (s.services.quitCount != 1) {
                out.failure = "the program ended twice";
                return out;
            }
            // The new session draws its own date from the same generator. continue skips the
            // checks, which would otherwise read the window that has ended.
            session = std::make_unique<Session>(random);
            ++out.sessions;
            continue;
        }
        if (auto fault = mainWindowFault(main.model(), s.services.date, s.zoneAtWind)) {
            out.failure = "main window: " + *fault;
            return out;
        }
        if (mainMove && forecastState(main.model()) != before) {
            out.failure = "a pointer move changed the forecast state";
            return out;
        }
        out.withForecast += visible(main.model(), "tapa") ? 1 : 0;
        // The event may have created a new help window: look again.
        help = s.services.windowNamed("ayuda");
        out.withHelp += help != nullptr && help->visible ? 1 : 0;
        // Counts every native window named "ayuda", visible or not.
        int helpWindows = 0;
        for (const auto* w : s.services.windows) {
            helpWindows += w->model.design().name == "ayuda" ? 1 : 0;
        }
        if (helpWindows > 1) {
            out.failure = "two help windows";
            return out;
        }
        // The help window's rules are checked only while main's help window exists and has not
        // been closed.
        if (const help_window::HelpWindow* h = main.help(); h != nullptr && !h->isClosed()) {
            if (auto fault = helpWindowFault(h->model())) {
                out.failure = "help window: " + *fault;
                return out;
            }
        }
    }
    return out;
}

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    // Parses a decimal number. An unset or empty variable gives the fallback, and text that is not
    // a number gives 0.
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

TEST(Soak, RandomEventsKeepBothWindowsInStatesTheProgramCanBeIn) {
    // Fixed seeds that every run repeats, and one new seed a run.
    std::vector<std::uint64_t> seeds{1, 20261213, 0xC10D5, 987654321};
    // The fifth seed comes from the clock and changes from run to run; each seed is printed, so a
    // failure on it can still be replayed.
    seeds.push_back(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::uint64_t chosen = fromEnvironment("NEFELIO_SOAK_SEED", 0);
    // A seed of 0 cannot be chosen this way, since 0 stands for "not set".
    if (chosen != 0) {
        seeds = {chosen};
    }
    // 60000 events per seed unless the variable says otherwise.
    const std::uint64_t perSeed = fromEnvironment("NEFELIO_SOAK_EVENTS", 60000);

    std::uint64_t total = 0;
    for (const std::uint64_t seed : seeds) {
        const Outcome out = soak(seed, perSeed);
        total += out.events;
        std::printf(
            "soak: seed %llu, %llu events, %llu runs of the program; after %llu of the events "
            "a forecast was on screen, after %llu the help window; its title bar closed it %llu "
            "times%s\n",
            static_cast<unsigned long long>(seed), static_cast<unsigned long long>(out.events),
            static_cast<unsigned long long>(out.sessions),
            static_cast<unsigned long long>(out.withForecast),
            static_cast<unsigned long long>(out.withHelp),
            static_cast<unsigned long long>(out.helpClosed), out.failure ? ", FAILED" : "");
        if (out.failure) {
            // The replay count is events + 1, so the rerun stops just after the failing event.
            ADD_FAILURE() << *out.failure << " after event " << out.events + 1 << " of seed "
                          << seed << "\nreplay: NEFELIO_SOAK_SEED=" << seed
                          << " NEFELIO_SOAK_EVENTS=" << out.events + 1
                          << " ./build/tests/soak/nefelio_soak_tests";
        }
    }
    std::printf("soak: %llu events in all over %zu seeds\n", static_cast<unsigned long long>(total),
                seeds.size());
}

}  // namespace
}  // namespace nefelio
