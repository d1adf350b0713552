// The real program under an X server, driven as a person and a desktop drive it: the
// pointer moves and clicks at the places the window tables give, keys are pressed,
// the desktop asks the window to close, and the screen is looked at.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "help_window/help_window_layout.h"
#include "main_window/main_window.h"
#include "platform/qt/qt_services.h"
#include "platform/sound/module/sound_file.h"
#include "tests/support/desktop.h"
#include "tests/support/private_pulse_server.h"

namespace nefelio::e2e {
namespace {

constexpr int kTwips = platform::kTwipsPerPixel;

// The places of both windows' controls, from their tables and this machine's fonts.
class Layout {
  public:
    QRect mainRect(std::string_view control) const { return toPixels(main_.model(), control); }
    QRect helpRect(std::string_view control) const { return toPixels(help_, control); }

  private:
    static QRect toPixels(const platform::Window& model, std::string_view control) {
        const platform::Rect r = model.rect(model.id(control));
        return {r.left / kTwips, r.top / kTwips, r.width / kTwips, r.height / kTwips};
    }
    platform::qt::QtServices services_;
    main_window::MainWindow main_{services_};
    platform::Window help_{help_window::helpWindowDesign(), services_.textMetrics()};
};

const Layout& layout() {
    static const Layout instance;
    return instance;
}

QProcessEnvironment baseEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No sound server unless a test says otherwise: the sound then returns at once.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/native"));
    return env;
}

// For a program that may end while Qt's D-Bus thread is still setting up: on the
// sanitizer build, whole allocation stacks for the leak check at exit, so that a
// leak inside the system's libraries (listed in tests/lsan.supp) is known by its
// library even though they were built without frame pointers. Not for every
// program: whole stacks slow every allocation, and the program's first frame with it.
QProcessEnvironment withWholeLeakStacks(QProcessEnvironment env) {
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                   QStringLiteral("fast_unwind_on_malloc=0"));
    return env;
}

// The program, started in a folder of its own, with its main window on the screen.
class Program {
  public:
    // On the test's own display, or on `display`, with the command line `arguments`.
    explicit Program(QProcessEnvironment env = baseEnvironment(), QString display = {},
                     const QStringList& arguments = {})
        : display_(std::move(display)) {
        if (!display_.isEmpty()) {
            env.insert(QStringLiteral("DISPLAY"), display_);
        }
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(folder_.path());
        process_.start(QStringLiteral(NEFELIO_EXECUTABLE), arguments);
        EXPECT_TRUE(process_.waitForStarted(10000));
        const bool shown = QTest::qWaitFor(
            [this] {
                for (const TopLevel& w : windowsOf(process_.processId(), display_)) {
                    if (w.geometry.width() >= 548 && w.geometry.height() >= 405) {
                        main_ = w;
                        return true;
                    }
                }
                return process_.state() == QProcess::NotRunning;
            },
            60000);
        EXPECT_TRUE(shown && main_.id != 0) << "no main window; " << errors().toStdString();
    }
    ~Program() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    const QString& folder() const { return folderPath_; }
    QTemporaryDir& temporaryFolder() { return folder_; }
    const QString& display() const { return display_; }
    // Runs xdotool on the program's display.
    QString drive(const QStringList& arguments) const { return xdotool(arguments, display_); }
    const TopLevel& mainWindow() const { return main_; }
    // A screen point at the centre of a main-window control.
    QPoint onMain(std::string_view control) const {
        return main_.geometry.topLeft() + QPoint(1, 1) + layout().mainRect(control).center();
    }
    // What the main window shows now, one image pixel a pixel of its inside.
    QImage mainShown() const { return screenAt(main_.geometry, display_).copy(1, 1, 546, 403); }
    std::optional<TopLevel> helpWindow() const {
        for (const TopLevel& w : windowsOf(process_.processId(), display_)) {
            if (w.id != main_.id) {
                return w;
            }
        }
        return std::nullopt;
    }

    void moveTo(QPoint p) const {
        xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())},
                display_);
        settle();
    }
    void clickAt(QPoint p) const {
        xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                 QStringLiteral("click"), QStringLiteral("1")},
                display_);
        settle();
    }
    // Keys go to the window that has the focus.
    void key(const QString& name) const {
        xdotool({QStringLiteral("key"), name}, display_);
        settle();
    }
    // What a window manager does when the user clicks a window: give it the focus.
    void focus(unsigned long window) const {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)},
                display_);
    }

    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Waits for the end; true when the program ended by itself with status 0.
    bool endsWithStatusZero(int ms = 10000) {
        process_.waitForFinished(ms);
        return process_.state() == QProcess::NotRunning &&
               process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }
    // How the program ended, and what it wrote to its error output, for a failure
    // to show.
    std::string howItEnded() {
        return "state " + std::to_string(process_.state()) + ", exit status " +
               std::to_string(process_.exitStatus()) + ", code " +
               std::to_string(process_.exitCode()) + ", errors: " + errors().toStdString();
    }
    QProcess& process() { return process_; }
    QString errors() { return QString::fromUtf8(process_.readAllStandardError()); }

  private:
    // Lets the program take the input and draw what it changed.
    static void settle() { QTest::qWait(150); }

    QString display_;
    QTemporaryDir folder_;
    QString folderPath_ = folder_.path();
    QProcess process_;
    TopLevel main_;
};

// Waits until what the program shows satisfies `seen`: the program draws in its own
// time, slower on a sanitizer build.
template <typename Seen>
bool showsSoon(Seen seen) {
    return QTest::qWaitFor(seen, 10000);
}

// Whether the main window shows the cumulus photograph, seen by its white frame line.
// A window that is on the screen but not yet drawn (the program paints in its own
// time, late on a sanitizer build) shows no such line, as a cleared window does not:
// a test that waits for the window to be cleared first waits for this.
bool showsTheCumulus(const Program& program) {
    const QRect cumus = layout().mainRect("cumus");
    return program.mainShown().pixel(cumus.left() + 1, cumus.top() + 1) == qRgb(255, 255, 255);
}

TEST(Program, ThePointerOverACloudShowsItsNameAndExplanationUntilTheBackground) {
    Program program;
    program.moveTo(program.onMain("cumus"));
    EXPECT_TRUE(showsSoon(
        [&] { return countIn(program.mainShown(), layout().mainRect("forma"), isLime) > 40; }));
    const QImage over = program.mainShown();
    EXPECT_GT(countIn(over, layout().mainRect("explica"), isDark), 300);
    EXPECT_GT(countIn(over, layout().mainRect("explica"), isPanelGrey), 3000);

    program.moveTo(program.mainWindow().geometry.topLeft() + QPoint(21, 251));  // the backdrop
    EXPECT_TRUE(showsSoon(
        [&] { return countIn(program.mainShown(), layout().mainRect("forma"), isLime) < 5; }));
    const QImage after = program.mainShown();
    EXPECT_LT(countIn(after, layout().mainRect("explica"), isPanelGrey), 50);
    EXPECT_TRUE(program.running());
}

TEST(Program, TheHelpLinkTurnsRedAndOpensTheHelpWindowWithItsHints) {
    Program program;
    program.moveTo(program.onMain("titulo"));
    EXPECT_TRUE(showsSoon(
        [&] { return countIn(program.mainShown(), layout().mainRect("titulo"), isRed) > 40; }));
    EXPECT_FALSE(program.helpWindow());

    program.clickAt(program.onMain("titulo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.helpWindow().has_value(); }, 10000));
    const TopLevel help = *program.helpWindow();
    EXPECT_EQ(help.geometry, QRect(15, 40, 255, 436));
    // The titles a window manager shows, exactly as the windows have them.
    EXPECT_EQ(program.drive({QStringLiteral("getwindowname"), QString::number(help.id)}).trimmed(),
              QStringLiteral("Un poco de Ayuda"));
    EXPECT_EQ(
        program.drive({QStringLiteral("getwindowname"), QString::number(program.mainWindow().id)})
            .trimmed(),
        QStringLiteral("Nefelio"));

    // The hint of the arrow covers its caption while the pointer rests on the arrow.
    const QRect caption = layout().helpRect("Label1");
    EXPECT_TRUE(showsSoon([&] { return !screenAt(help.geometry).copy(caption).isNull(); }));
    QTest::qWait(300);  // the first frame of the new window
    const QImage before = screenAt(help.geometry).copy(caption);
    program.moveTo(help.geometry.topLeft() + layout().helpRect("Image1").center());
    EXPECT_TRUE(showsSoon([&] { return screenAt(help.geometry).copy(caption) != before; }));

    // The open door hides the window; the help link brings it back as it was left.
    program.moveTo(help.geometry.topLeft() + layout().helpRect("salida1").center());
    program.clickAt(help.geometry.topLeft() + layout().helpRect("salida2").center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program.helpWindow(); }, 5000));
    program.clickAt(program.onMain("titulo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.helpWindow().has_value(); }, 5000));
    EXPECT_GT(countIn(screenAt(help.geometry), layout().helpRect("cierra"),
                      [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 80; }),
              10);  // "Cierra ayuda" is still shown

    // The main window still answers; Esc on the help window hides it, on the main
    // window ends the program.
    program.clickAt(program.onMain("cumus"));
    program.focus(help.id);
    program.key(QStringLiteral("Escape"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program.helpWindow(); }, 5000));
    EXPECT_TRUE(program.running());
    program.focus(program.mainWindow().id);
    program.key(QStringLiteral("Escape"));
    EXPECT_TRUE(program.endsWithStatusZero()) << program.howItEnded();
}

TEST(Program, EveryWayOutEndsItWithStatusZero) {
    struct Case {
        const char* name;
        void (*act)(Program&);
    };
    const Case cases[] = {
        {"Esc",
         [](Program& p) {
             p.focus(p.mainWindow().id);
             p.key(QStringLiteral("Escape"));
         }},
        {"corner screw", [](Program& p) { p.clickAt(p.onMain("salir")); }},
        {"door",
         [](Program& p) {
             p.moveTo(p.onMain("salida"));
             p.clickAt(p.onMain("salida"));
         }},
        {"the desktop's close request", [](Program& p) { askToClose(p.mainWindow().id); }},
        {"Esc with the help window open",
         [](Program& p) {
             p.clickAt(p.onMain("titulo"));
             EXPECT_TRUE(QTest::qWaitFor([&] { return p.helpWindow().has_value(); }, 5000));
             p.focus(p.mainWindow().id);
             p.key(QStringLiteral("Escape"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        c.act(program);
        EXPECT_TRUE(program.endsWithStatusZero()) << program.howItEnded();
        EXPECT_EQ(program.errors(), QString());
    }
    // A termination or interrupt signal ends it at once, with no message.
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Program program;
        ::kill(pid_t(program.process().processId()), signal);
        EXPECT_TRUE(program.process().waitForFinished(5000));
        EXPECT_EQ(program.errors(), QString());
    }
}

TEST(Program, QtsOwnOptionsChooseWhereTheWindowOpens) {
    struct Case {
        const char* name;
        QStringList unset;
        QStringList arguments;
    };
    const QString display = qEnvironmentVariable("DISPLAY");
    const Case cases[] = {
        {"-display with no DISPLAY",
         {QStringLiteral("DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")},
         {QStringLiteral("-display"), display}},
        {"--display, and -platform over QT_QPA_PLATFORM",
         {QStringLiteral("DISPLAY")},
         {QStringLiteral("--display"), display, QStringLiteral("-platform"),
          QStringLiteral("xcb")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = baseEnvironment();
        // A window system the window would not be seen on, unless the command line wins.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString& name : c.unset) {
            env.remove(name);
        }
        Program program(env, {}, c.arguments);
        program.focus(program.mainWindow().id);
        program.key(QStringLiteral("Escape"));
        EXPECT_TRUE(program.endsWithStatusZero()) << program.howItEnded();
    }
}

TEST(Program, TheSeasonArrowFollowsTodaysDateWhateverTheLocale) {
    struct Case {
        const char* date;
        const char* locale;
        const char* shown;
        const char* hidden;
    };
    // The clock starts at the date given and runs on; timers keep the real clock.
    for (const Case& c : {Case{"@2026-05-01 12:00:00", "C.UTF-8", "fecha1", "fecha2"},
                          Case{"@2026-12-13 12:00:00", "de_DE.UTF-8", "fecha2", "fecha1"},
                          Case{"@2026-10-31 12:00:00", "es_ES.UTF-8", "fecha1", "fecha2"}}) {
        SCOPED_TRACE(c.date);
        QProcessEnvironment env = baseEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QString::fromUtf8(c.locale));
        env.insert(QStringLiteral("LANG"), QString::fromUtf8(c.locale));
        // A sanitizer runtime must otherwise come first among the preloaded libraries.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
        env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(NEFELIO_FAKETIME_LIBRARY));
        env.insert(QStringLiteral("FAKETIME"), QString::fromUtf8(c.date));
        Program program(env);
        program.clickAt(program.onMain("cumus"));
        program.clickAt(program.onMain("este"));
        EXPECT_TRUE(showsSoon(
            [&] { return countIn(program.mainShown(), layout().mainRect(c.shown), isRed) > 20; }));
        const QImage shown = program.mainShown();
        EXPECT_GT(countIn(shown, layout().mainRect(c.shown), isRed), 20);
        EXPECT_EQ(countIn(shown, layout().mainRect(c.hidden), isRed), 0);
    }
}

// A sanitizer report, or any runtime error report, in what the program printed.
bool reportsAFault(const QString& errors) {
    return errors.contains(QStringLiteral("Sanitizer")) ||
           errors.contains(QStringLiteral("runtime error")) ||
           errors.contains(QStringLiteral("Segmentation"));
}

TEST(Program, AStormOfMovesClicksAndKeysOverBothWindowsLeavesItRunning) {
    Program program;
    const QRect main = program.mainWindow().geometry;
    const QRect help(15, 40, 255, 436);
    // Everything but the ways out: the corner screw, the door, Esc.
    const auto wayOut = [&](QPoint p) {
        for (const char* exit : {"salir", "salida"}) {
            const QRect r = layout().mainRect(exit).adjusted(-3, -3, 3, 3);
            if (r.translated(main.topLeft() + QPoint(1, 1)).contains(p)) {
                return true;
            }
        }
        return false;
    };
    std::mt19937 random(20261213);
    const auto pointIn = [&](const QRect& r) {
        return QPoint(r.left() + int(random() % unsigned(r.width())),
                      r.top() + int(random() % unsigned(r.height())));
    };
    const QStringList keys{QStringLiteral("a"),     QStringLiteral("Return"),
                           QStringLiteral("space"), QStringLiteral("F4"),
                           QStringLiteral("Tab"),   QStringLiteral("ntilde")};
    int actions = 0;
    for (int batch = 0; batch < 20; ++batch) {
        QStringList commands;
        for (int i = 0; i < 40; ++i, ++actions) {
            const auto what = unsigned(random() % 100);
            QPoint p = what % 5 == 0   ? pointIn(help)
                       : what % 7 == 0 ? program.onMain("titulo")
                                       : pointIn(main);
            if (wayOut(p)) {
                p = program.onMain("cumus");
            }
            commands << QStringLiteral("mousemove") << QString::number(p.x())
                     << QString::number(p.y());
            if (what < 35) {
                commands << QStringLiteral("click") << QStringLiteral("1");
            } else if (what < 40) {
                commands << QStringLiteral("key") << keys[int(random() % unsigned(keys.size()))];
            }
        }
        program.drive(commands);
        QTest::qWait(50);
        ASSERT_TRUE(program.running()) << "after " << actions << " actions";
    }
    QTest::qWait(500);
    EXPECT_TRUE(program.running());
    program.focus(program.mainWindow().id);
    program.key(QStringLiteral("Escape"));
    EXPECT_TRUE(program.endsWithStatusZero(30000));
    const QString errors = program.errors();
    EXPECT_FALSE(reportsAFault(errors)) << errors.toStdString();
}

TEST(Program, HostileSurroundingsGetAQuietFallback) {
    // No fonts at all: the texts fall back to whatever the toolkit has, or none.
    {
        QTemporaryDir fonts;
        QFile config(fonts.filePath(QStringLiteral("fonts.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
        config.close();
        QProcessEnvironment env = withWholeLeakStacks(baseEnvironment());
        env.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
        Program program(env);
        program.moveTo(program.onMain("cumus"));
        program.clickAt(program.onMain("titulo"));
        program.focus(program.mainWindow().id);
        program.key(QStringLiteral("Escape"));
        EXPECT_TRUE(program.endsWithStatusZero()) << "without fonts: " << program.howItEnded();
        EXPECT_FALSE(reportsAFault(program.errors()));
    }
    // No sound server, and the working folder deleted under the running program: the
    // clear-screen command still clears the window, at once.
    {
        Program program(withWholeLeakStacks(baseEnvironment()));
        ASSERT_TRUE(showsSoon([&] { return showsTheCumulus(program); }));
        ASSERT_TRUE(program.temporaryFolder().remove());
        program.clickAt(program.onMain("limpiatodo"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !showsTheCumulus(program); }, 1500));
        EXPECT_TRUE(program.running());
        program.focus(program.mainWindow().id);
        program.key(QStringLiteral("Escape"));
        EXPECT_TRUE(program.endsWithStatusZero()) << "folder deleted: " << program.howItEnded();
    }
}

// Whether a file whose path contains `piece` is mapped into the process `pid` now.
bool mapsFile(qint64 pid, const QString& piece) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && QString::fromUtf8(maps.readAll()).contains(piece);
}

TEST(Program, TheSoundLibrariesAreLoadedForTheFirstSoundOnlyAndItIsHeard) {
    testing::PrivatePulseServer server;
    ASSERT_TRUE(server.ready()) << server.log();
    const std::optional<platform::sound::Sound> chime =
        platform::sound::readSoundFile(NEFELIO_CHIME_FILE);
    ASSERT_TRUE(chime.has_value());
    // Modules the program must not take, by the module's name in its working folder
    // and on the library search path.
    const QString decoyName = QStringLiteral("/libnefelio_sound.so");
    const QString decoy = QStringLiteral(NEFELIO_OTHER_VERSION_MODULE);
    QTemporaryDir searchPath;
    ASSERT_TRUE(QFile::copy(decoy, searchPath.path() + decoyName));
    // The program ends soon after its first sound, which may be while Qt's D-Bus
    // thread is still setting up.
    QProcessEnvironment env = withWholeLeakStacks(baseEnvironment());
    env.insert(QStringLiteral("PULSE_SERVER"), QString::fromStdString(server.address()));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), searchPath.path());
    Program program(env);
    ASSERT_TRUE(QFile::copy(decoy, program.folder() + decoyName));
    ASSERT_TRUE(QFile::copy(QStringLiteral(NEFELIO_CHIME_FILE),
                            program.folder() + QStringLiteral("/llamadat.wav")));
    const qint64 pid = program.process().processId();
    // The module the program loads is the one beside it in the build folder.
    const QString module = QFileInfo(QStringLiteral(NEFELIO_SOUND_MODULE)).canonicalFilePath();
    const QString soundLibraries[] = {module, QStringLiteral("/libsndfile.so"),
                                      QStringLiteral("/libpulse.so")};
    for (const QString& library : soundLibraries) {
        EXPECT_FALSE(mapsFile(pid, library)) << "at start: " << library.toStdString();
    }

    ASSERT_TRUE(showsSoon([&] { return showsTheCumulus(program); }));
    const std::vector<float> recorded = testing::recordWhile(server.address(), *chime, [&] {
        program.clickAt(program.onMain("limpiatodo"));
        // The window is cleared once the sound has been played.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !showsTheCumulus(program); }, 10000));
    });
    EXPECT_TRUE(testing::heard(recorded, *chime));
    for (const QString& library : soundLibraries) {
        EXPECT_TRUE(mapsFile(pid, library)) << "after the sound: " << library.toStdString();
    }
    program.focus(program.mainWindow().id);
    program.key(QStringLiteral("Escape"));
    EXPECT_TRUE(program.endsWithStatusZero()) << program.howItEnded();
}

// A loaded machine may stop the program for a while as its chime plays: the sound
// server has been given the whole chime and plays it on, without a gap.
TEST(Program, TheChimeIsHeardWholeThoughTheProgramIsHeldUpWhileItPlays) {
    using namespace std::chrono_literals;
    testing::PrivatePulseServer server;
    ASSERT_TRUE(server.ready()) << server.log();
    const std::optional<platform::sound::Sound> chime =
        platform::sound::readSoundFile(NEFELIO_CHIME_FILE);
    ASSERT_TRUE(chime.has_value());
    QProcessEnvironment env = baseEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QString::fromStdString(server.address()));
    Program program(env);
    ASSERT_TRUE(QFile::copy(QStringLiteral(NEFELIO_CHIME_FILE),
                            program.folder() + QStringLiteral("/llamadat.wav")));
    ASSERT_TRUE(showsSoon([&] { return showsTheCumulus(program); }));

    testing::SinkRecording recording(server.address(), chime->sampleRate, chime->channels);
    ASSERT_TRUE(recording.recording());
    program.clickAt(program.onMain("limpiatodo"));
    ASSERT_TRUE(recording.waitForSound(10s));
    const pid_t pid = static_cast<pid_t>(program.process().processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    std::this_thread::sleep_for(400ms);
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !showsTheCumulus(program); }, 10000));
    // What the sink has played reaches its monitor a fragment later.
    std::this_thread::sleep_for(150ms);
    EXPECT_TRUE(testing::heard(recording.stop(), *chime));

    program.focus(program.mainWindow().id);
    program.key(QStringLiteral("Escape"));
    EXPECT_TRUE(program.endsWithStatusZero()) << program.howItEnded();
}

TEST(Program, SmallAndHighDensityScreensShowTheWholeWindow) {
    struct Case {
        const char* name;
        QSize screen;
        const char* scale;
        QSize window;
    };
    const Case cases[] = {
        {"screen smaller than the window", {400, 300}, "1", {548, 405}},
        {"scale 1.25", {1280, 1024}, "1.25", {685, 506}},
        {"scale 1.5", {1280, 1024}, "1.5", {822, 608}},
        {"scale 2", {1280, 1024}, "2", {1096, 810}},
        {"scale 3", {1920, 1440}, "3", {1644, 1215}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XServer server(c.screen);
        QProcessEnvironment env = baseEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromUtf8(c.scale));
        Program program(env, server.display());
        const QRect window = program.mainWindow().geometry;
        EXPECT_EQ(window.size(), c.window);
        // Centred, even where that puts its edges off the screen; the place is rounded
        // to whole logical pixels, which the scale enlarges.
        const int slack = 2 * int(std::ceil(std::stod(c.scale)));
        EXPECT_LE(std::abs(window.left() - (c.screen.width() - window.right() - 1)), slack);
        EXPECT_LE(std::abs(window.top() - (c.screen.height() - window.bottom() - 1)), slack);
        QTest::qWait(500);  // the first frame
        // Painted to its last row and column: the frame's dark border is there.
        const QRect visible = window.intersected(QRect(QPoint(0, 0), c.screen));
        const QImage shown = screenAt(visible, server.display());
        ASSERT_FALSE(shown.isNull());
        if (visible == window) {
            EXPECT_LT(qGray(shown.pixel(shown.width() / 2, shown.height() - 1)), 100);
        }
        EXPECT_GT(qGray(shown.pixel(shown.width() / 2, shown.height() / 2)), 0);
        program.focus(program.mainWindow().id);
        program.key(QStringLiteral("Escape"));
        EXPECT_TRUE(program.endsWithStatusZero()) << program.howItEnded();
    }
}

}  // namespace
}  // namespace nefelio::e2e
