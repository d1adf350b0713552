// The sound player of the Qt platform: the blocking wait, and playing on a private
// sound server (a PulseAudio daemon, and PipeWire with its PulseAudio server) the
// file, the desktop's bell, or nothing within the time allowed.
#include "platform/qt/waiting_sound_player.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "main_window/main_window.h"
#include "platform/qt/qt_services.h"
#include "platform/sound/module/sound_file.h"
#include "platform/sound/sound_theme.h"
#include "tests/sound/sound_test_files.h"
#include "tests/support/private_pipewire_server.h"
#include "tests/support/private_pulse_server.h"

namespace nefelio::platform::qt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using sound::Playback;
using sound::Sound;
using testing::recordWhile;

std::string inFolder(const QTemporaryDir& folder, const char* name) {
    return folder.filePath(QString::fromUtf8(name)).toStdString();
}

// The blocking wait, with the worker played by the test.
class PlaybackWaitTest : public ::testing::Test {
  protected:
    // How long waitForPlayback takes, while `worker` runs beside it. The clock
    // starts before the worker does, so that nothing the worker waits for is missed.
    std::chrono::milliseconds timeWait(Playback& playback, WaitLimits limits,
                                       const std::function<void()>& worker) {
        const Clock::time_point start = Clock::now();
        std::thread thread(worker);
        waitForPlayback(playback, limits);
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        thread.join();
        return elapsed;
    }
};

TEST_F(PlaybackWaitTest, ReturnsWhenTheWorkerHasEndedAndKeepsPaintingMeanwhile) {
    auto playback = std::make_shared<Playback>(300ms);
    // A window that asks to be repainted while the sound plays.
    struct Canvas : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } canvas;
    canvas.resize(50, 50);
    canvas.show();
    QCoreApplication::processEvents();
    const int paintsBefore = canvas.paints;
    QTimer::singleShot(50ms, &canvas, [&] { canvas.update(); });

    const auto elapsed = timeWait(*playback, {1000ms, 500ms}, [&] {
        playback->advance(Playback::Stage::Playing);
        std::this_thread::sleep_for(300ms);
        playback->advance(Playback::Stage::Ended);
    });
    EXPECT_GE(elapsed, 300ms);
    EXPECT_LT(elapsed, 800ms);  // the end was noticed, not the deadline
    EXPECT_GT(canvas.paints, paintsBefore);
}

TEST_F(PlaybackWaitTest, GivesUpOnAServerThatDoesNotAcceptTheStream) {
    auto playback = std::make_shared<Playback>(2000ms);
    const auto elapsed = timeWait(*playback, {300ms, 500ms}, [] {});
    EXPECT_GE(elapsed, 300ms);
    EXPECT_LT(elapsed, 1000ms);  // the connection's limit, not the sound's length
    EXPECT_EQ(playback->stage(), Playback::Stage::Connecting);
}

TEST_F(PlaybackWaitTest, GivesUpOnAServerThatStallsAfterTheSoundsLengthAndAMargin) {
    auto playback = std::make_shared<Playback>(400ms);
    const auto elapsed = timeWait(*playback, {1000ms, 200ms}, [&] {
        std::this_thread::sleep_for(100ms);  // connecting takes a while
        playback->advance(Playback::Stage::Playing);
    });
    EXPECT_GE(elapsed, 700ms);  // counted from when the stream was taken
    EXPECT_LT(elapsed, 1500ms);
    // The worker may still report; nobody listens any more.
    playback->advance(Playback::Stage::Ended);
}

// A private sound server of one kind, and how what its sink plays compares with
// the sound it was given.
struct SoundServerKind {
    const char* name;
    std::unique_ptr<testing::PrivateSoundServer> (*start)();
    ::testing::AssertionResult (*heard)(const std::vector<float>& recorded, const Sound& sound);
};

void PrintTo(const SoundServerKind& kind, std::ostream* out) {
    *out << kind.name;
}

const SoundServerKind kSoundServers[] = {
    // A PulseAudio daemon plays the samples as they are, in 16 bits.
    {"PulseAudio",
     [] {
         return std::unique_ptr<testing::PrivateSoundServer>(
             std::make_unique<testing::PrivatePulseServer>());
     },
     testing::heard},
    // PipeWire resamples to 48 kHz: the same sound, not the same samples.
    {"PipeWire",
     [] {
         return std::unique_ptr<testing::PrivateSoundServer>(
             std::make_unique<testing::PrivatePipeWireServer>());
     },
     testing::heardAlike},
};

// The player on a private sound server, in a folder of the test's own as the
// current directory, with the system's sound theme.
class WaitingSoundPlayerTest : public ::testing::TestWithParam<SoundServerKind> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server->ready()) << server->log();
        qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        const std::optional<std::string> bellFile = sound::findThemeSound("bell");
        ASSERT_TRUE(bellFile.has_value()) << "the freedesktop sound theme is missing";
        bell = sound::readSoundFile(*bellFile).value();
        chime = sound::readSoundFile(NEFELIO_CHIME_FILE).value();
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    ::testing::AssertionResult heard(const std::vector<float>& recorded, const Sound& sound) {
        return GetParam().heard(recorded, sound);
    }
    void placeChime() {
        ASSERT_TRUE(QFile::copy(QStringLiteral(NEFELIO_CHIME_FILE),
                                folder.filePath(QStringLiteral("llamadat.wav"))));
    }
    // Plays "llamadat.wav" and returns what the sink heard, recorded in `format`'s
    // rate and channels; `took` is how long the call lasted.
    std::vector<float> play(const Sound& format, std::chrono::milliseconds* took = nullptr) {
        return recordWhile(server->address(), format, [&] {
            const Clock::time_point start = Clock::now();
            player.play("llamadat.wav");
            if (took) {
                *took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            }
        });
    }

    std::unique_ptr<testing::PrivateSoundServer> server = GetParam().start();
    QTemporaryDir folder;
    QString previousFolder;
    WaitingSoundPlayer player{testing::builtSoundModule};
    Sound bell;
    Sound chime;
};

TEST_P(WaitingSoundPlayerTest, PlaysTheFileOfTheCurrentFolderToItsEndBeforeReturning) {
    placeChime();
    std::chrono::milliseconds took{};
    const std::vector<float> recorded = play(chime, &took);
    EXPECT_TRUE(heard(recorded, chime));
    EXPECT_GE(took, chime.duration());
}

TEST_P(WaitingSoundPlayerTest, AFileOfManyChannelsIsHeardWhole) {
    // The same tone on every channel, so that it is heard whatever the server mixes
    // the channels down to; long enough to be told from the bell.
    for (int channels : {7, 12, 32}) {
        SCOPED_TRACE(channels);
        const Sound one = testing::tone(22050, 1, 22050);
        Sound many{one.sampleRate, channels, {}};
        for (const float sample : one.samples) {
            many.samples.insert(many.samples.end(), std::size_t(channels), sample);
        }
        testing::writeSound(inFolder(folder, "llamadat.wav"), SF_FORMAT_WAV | SF_FORMAT_FLOAT,
                            many);
        const Sound stereo{one.sampleRate, 2, {}};
        const std::vector<float> recorded = play(stereo);
        const auto audible = [](float sample) { return std::abs(sample) > 0.1f; };
        const auto first = std::find_if(recorded.begin(), recorded.end(), audible);
        const auto last = std::find_if(recorded.rbegin(), recorded.rend(), audible);
        ASSERT_NE(first, recorded.end()) << "the sink heard nothing";
        const auto heardFrames = (std::distance(first, last.base()) + 1) / 2;
        EXPECT_GE(heardFrames, one.sampleRate * 9 / 10);
        EXPECT_LE(heardFrames, one.sampleRate * 11 / 10);
    }
}

TEST_P(WaitingSoundPlayerTest, AMissingFilePlaysTheDesktopsBell) {
    const std::vector<float> recorded = play(bell);
    EXPECT_TRUE(heard(recorded, bell));
}

TEST_P(WaitingSoundPlayerTest, EveryFileThatCannotBePlayedGivesTheBellAndTheWindowIsStillCleared) {
    QtServices services(std::make_unique<WaitingSoundPlayer>(testing::builtSoundModule));
    for (const testing::BadSoundFile& bad : testing::badSoundFiles()) {
        SCOPED_TRACE(bad.what);
        std::filesystem::remove_all("llamadat.wav");
        bad.make(inFolder(folder, "llamadat.wav"));
        main_window::MainWindow window(services);
        Window& model = window.model();
        const Rect clear = model.rect(model.id("limpiatodo"));
        const std::vector<float> recorded = recordWhile(server->address(), bell, [&] {
            window.clicked({clear.left + clear.width / 2, clear.top + clear.height / 2});
        });
        EXPECT_TRUE(heard(recorded, bell));
        EXPECT_FALSE(model.isVisible(model.id("cumus")));
        EXPECT_TRUE(model.isVisible(model.id("ponefoto")));
    }
}

TEST_P(WaitingSoundPlayerTest, WithNoServerTheCallReturnsWithinASecond) {
    qputenv("PULSE_SERVER", "unix:" + folder.filePath(QStringLiteral("nobody")).toUtf8());
    for (bool fileThere : {true, false}) {
        SCOPED_TRACE(fileThere ? "the file" : "the bell");
        if (fileThere) {
            placeChime();
        }
        const Clock::time_point start = Clock::now();
        player.play("llamadat.wav");
        EXPECT_LT(Clock::now() - start, 1s);
    }
}

TEST_P(WaitingSoundPlayerTest, WithoutAUsableSoundModuleTheCallReturnsWithinASecondInSilence) {
    placeChime();
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"no module", inFolder(folder, "libnefelio_sound.so")},
        {"a file that is no library", NEFELIO_CHIME_FILE},
        {"a module of other versions", NEFELIO_OTHER_VERSION_MODULE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaitingSoundPlayer withoutModule([&] { return sound::SoundModule::load(c.file); });
        std::chrono::milliseconds took{};
        const std::vector<float> recorded = recordWhile(server->address(), chime, [&] {
            const Clock::time_point start = Clock::now();
            withoutModule.play("llamadat.wav");
            took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        });
        EXPECT_LT(took, 1s);
        // Neither the file nor the bell.
        EXPECT_TRUE(std::all_of(recorded.begin(), recorded.end(),
                                [](float sample) { return std::abs(sample) < 0.01f; }));
    }
}

TEST_P(WaitingSoundPlayerTest, AServerThatNeverAnswersIsLeftAfterASecondAndHoldsBackTheNextSound) {
    placeChime();
    const std::string silentPath = folder.filePath(QStringLiteral("silent")).toStdString();
    testing::SilentSocket silent(silentPath);
    ASSERT_TRUE(silent.listening());
    qputenv("PULSE_SERVER", QByteArray::fromStdString("unix:" + silentPath));

    Clock::time_point start = Clock::now();
    player.play("llamadat.wav");
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, 900ms);
    EXPECT_LT(waited, 1500ms);
    EXPECT_EQ(silent.takeWaitingConnections(), 1);

    // The worker is still stuck: a second sound does not start, even on a good server.
    qputenv("PULSE_SERVER", QByteArray::fromStdString(server->address()));
    start = Clock::now();
    EXPECT_FALSE(heard(play(chime), chime));
    EXPECT_LT(Clock::now() - start, 500ms);
    EXPECT_EQ(silent.takeWaitingConnections(), 0);

    // Once the stuck worker has given up, sounds play again.
    silent.close();
    std::vector<float> recorded;
    for (int attempt = 0; attempt < 30; ++attempt) {
        std::chrono::milliseconds took{};
        recorded = play(chime, &took);
        if (took >= chime.duration()) {
            break;  // this one was played
        }
    }
    EXPECT_TRUE(heard(recorded, chime));
}

INSTANTIATE_TEST_SUITE_P(OnEachServer, WaitingSoundPlayerTest, ::testing::ValuesIn(kSoundServers),
                         [](const ::testing::TestParamInfo<SoundServerKind>& kind) {
                             return std::string(kind.param.name);
                         });

}  // namespace
}  // namespace nefelio::platform::qt
