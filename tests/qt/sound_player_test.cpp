// The sound player of the Qt platform: reading sound files, finding the desktop's
// bell, the blocking wait, and playing on a private PulseAudio server.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <thread>

#include "assets/sound/chime.h"
#include "main_window/main_window.h"
#include "platform/qt/playback.h"
#include "platform/qt/playback_wait.h"
#include "platform/qt/pulse_sound_player.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/sound_file.h"
#include "platform/qt/sound_module.h"
#include "platform/qt/sound_theme.h"
#include "tests/qt/private_pulse_server.h"

namespace nefelio::platform::qt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::heard;
using testing::recordWhile;

// The full path of `name` inside the temporary folder, as a UTF-8 string.
std::string inFolder(const QTemporaryDir& folder, const char* name) {
    return folder.filePath(QString::fromUtf8(name)).toStdString();
}

// An ASSERT failure here returns only from this helper. The caller goes on and fails in its own
// checks. Truncate drops whatever an earlier case left in the file.
void writeBytes(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A sine tone, as interleaved samples, with the channels a little apart.
Sound tone(int sampleRate, int channels, int frames) {
    // Samples are interleaved frame by frame, so frame i of channel c sits at index i*channels+c.
    // Channel 0 is 440 Hz and channel 1 is 550 Hz. An amplitude of 0.6 stays well below full
    // scale, so no encoding clips.
    Sound sound{sampleRate, channels, {}};
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double t = double(i) / sampleRate;
            sound.samples.push_back(
                float(0.6 * std::sin(2 * std::numbers::pi * (440 + 110 * c) * t)));
        }
    }
    return sound;
}

void writeSound(const std::string& path, int format, const Sound& sound) {
    SF_INFO info{};
    info.samplerate = sound.sampleRate;
    info.channels = sound.channels;
    info.format = format;
    // `sf_open` in write mode reads the rate, channels and format from `info`. On failure,
    // `sf_strerror(nullptr)` gives the reason for that failed open.
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // `sf_writef_float` counts in frames, not samples, so a stereo sound of 800 frames writes 1600
    // floats.
    sf_writef_float(file, sound.samples.data(), sf_count_t(sound.frames()));
    sf_close(file);
}

// A 16-bit mono WAV header that announces `declaredBytes` of samples, followed by
// `presentBytes` of them.
QByteArray waveWithData(std::uint32_t declaredBytes, int presentBytes) {
    QByteArray bytes;
    // Appends `value` little-endian in `size` bytes. For example, put(88200, 4) appends 0x88,
    // 0x58, 0x01, 0x00.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.append(char(value >> (8 * i)));
        }
    };
    bytes.append("RIFF");
    // The RIFF size counts everything after this field. That is 36 bytes: "WAVE", the 8-byte fmt
    // chunk header, its 16 bytes of body and the 8-byte data header. The data comes on top.
    put(36 + declaredBytes, 4);
    bytes.append("WAVEfmt ");
    // The fmt chunk: 16 bytes of PCM (format 1) with one channel at 44100 Hz. The byte rate is
    // 44100 × 2 = 88200, each frame is 2 bytes and each sample 16 bits.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(44100, 4);
    put(88200, 4);
    put(2, 2);
    put(16, 2);
    bytes.append("data");
    // Declaring 88200 bytes claims one second of sound. `presentBytes` lets the file hold fewer
    // bytes than that.
    put(declaredBytes, 4);
    for (int i = 0; i < presentBytes; ++i) {
        bytes.append(char((i * 37) & 0x7F));
    }
    return bytes;
}

// The files named "llamadat.wav" that cannot be played, each made in `folder`.
struct BadFile {
    const char* what;
    std::function<void(const std::string& path)> make;
};
// Built once and shared by every test that uses it. "missing" creates nothing. `left(30)` cuts the
// 44-byte header partway through the fmt chunk. "a directory" puts a folder where the file should
// be.
const std::vector<BadFile>& badFiles() {
    static const std::vector<BadFile> files = {
        {"missing", [](const std::string&) {}},
        {"zero bytes", [](const std::string& path) { writeBytes(path, {}); }},
        {"a text file",
         [](const std::string& path) { writeBytes(path, "Esto no es un sonido.\n"); }},
        {"a truncated header",
         [](const std::string& path) { writeBytes(path, waveWithData(88200, 0).left(30)); }},
        {"a header that claims more data than there is",
         [](const std::string& path) { writeBytes(path, waveWithData(88200, 1000)); }},
        {"a header with no data at all",
         [](const std::string& path) { writeBytes(path, waveWithData(88200, 0)); }},
        {"a directory", [](const std::string& path) { std::filesystem::create_directory(path); }},
    };
    return files;
}

TEST(SoundFile, ReadsWavesOfEveryIntegerAndFloatWidthAtAnyRate) {
    struct Case {
        const char* what;
        int format;
        int sampleRate;
        int channels;
        float tolerance;
    };
    // The tolerance follows each encoding's step size, such as 1/64 for 8 bits and 1/16384 for 16
    // bits. Float is exact, and lossy Vorbis is allowed 0.05.
    const Case cases[] = {
        {"8-bit mono", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8000, 1, 1.0f / 64},
        {"16-bit stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1.0f / 16384},
        {"24-bit mono", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 1, 1e-6f},
        {"32-bit stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 22050, 2, 1e-6f},
        {"float stereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 96000, 2, 0},
        {"Ogg Vorbis stereo", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 0.05f},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A tenth of a second at each rate; for example, 8000/10 gives 800 frames.
        const Sound written = tone(c.sampleRate, c.channels, c.sampleRate / 10);
        // The path is reused and rewritten for each case. Ogg data is also named `.wav`, so
        // reading must go by the file's contents, not its name.
        const std::string path = inFolder(folder, "llamadat.wav");
        writeSound(path, c.format, written);
        const std::optional<Sound> read = readSoundFile(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->sampleRate, c.sampleRate);
        EXPECT_EQ(read->channels, c.channels);
        ASSERT_EQ(read->frames(), written.frames());
        // The duration follows from frames over rate, so 800 frames at 8000 Hz is exactly 100 ms.
        EXPECT_EQ(read->duration(), 100ms);
        float worst = 0;
        for (std::size_t i = 0; i < written.samples.size(); ++i) {
            worst = std::max(worst, std::abs(read->samples[i] - written.samples[i]));
        }
        EXPECT_LE(worst, c.tolerance);
    }
}

TEST(SoundFile, RefusesFilesThatCannotBePlayed) {
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.what);
        // Each case gets a fresh folder, so what one case made, such as a directory, cannot reach
        // the next.
        QTemporaryDir folder;
        const std::string path = inFolder(folder, "llamadat.wav");
        bad.make(path);
        EXPECT_FALSE(readSoundFile(path).has_value());
    }
}

TEST(Chime, TheShippedFileIsTheProjectsOwnShortChimeStartingAndEndingInSilence) {
    const std::optional<Sound> chime = readSoundFile(NEFELIO_CHIME_FILE);
    ASSERT_TRUE(chime.has_value());
    const std::vector<std::int16_t> synthesised = assets::synthesiseChime();
    EXPECT_EQ(chime->sampleRate, assets::kChimeSampleRate);
    EXPECT_EQ(chime->channels, 1);
    ASSERT_EQ(chime->frames(), synthesised.size());
    for (std::size_t i = 0; i < synthesised.size(); ++i) {
        // Each 16-bit sample must come back as exactly its value divided by 32768. ASSERT stops at
        // the first mismatch instead of reporting thousands of them.
        ASSERT_EQ(chime->samples[i], synthesised[i] / 32768.0f) << "sample " << i;
    }
    EXPECT_LE(chime->duration(), 1000ms);
    EXPECT_GE(chime->duration(), 500ms);
    // No click at either end, and no clipping.
    EXPECT_EQ(synthesised.front(), 0);
    EXPECT_EQ(synthesised.back(), 0);
    // The samples are turned into int before `low` is negated, so a sample of -32768 cannot
    // overflow. The peak must lie between 8191 and 24575.
    const auto [low, high] = std::minmax_element(synthesised.begin(), synthesised.end());
    EXPECT_LT(std::max(-int(*low), int(*high)), 32767 * 3 / 4);
    EXPECT_GT(std::max(-int(*low), int(*high)), 32767 / 4);
}

TEST(SoundTheme, FindsTheBellInTheFirstXdgDataFolderThatHasIt) {
    QTemporaryDir root;
    const auto themeFile = [&](const char* folder, const char* file) {
        const QString dir =
            root.filePath(QString::fromUtf8(folder)) + QStringLiteral("/sounds/freedesktop/stereo");
        QDir().mkpath(dir);
        const std::string path = (dir + QChar('/') + QString::fromUtf8(file)).toStdString();
        writeBytes(path, "x");
        return path;
    };
    const std::string home = root.filePath(QStringLiteral("home")).toStdString();
    const std::string first = root.filePath(QStringLiteral("first")).toStdString();
    const std::string second = root.filePath(QStringLiteral("second")).toStdString();
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home));
    qputenv("XDG_DATA_DIRS", QByteArray::fromStdString("relative/share:" + first + ":" + second));
    qputenv("HOME", QByteArray::fromStdString(first));  // not used while XDG_DATA_HOME is set

    // Each step adds one file and expects the find to move. A `.wav` in "second" comes first. Then
    // `.oga` in the same folder beats it. Then `.ogg` in the earlier folder "first" wins. Then the
    // data home beats them all, and finally a `.disabled` file there hides every bell.
    EXPECT_EQ(findThemeSound("bell"), std::nullopt);
    const std::string secondWav = themeFile("second", "bell.wav");
    EXPECT_EQ(findThemeSound("bell"), secondWav);
    const std::string secondOga = themeFile("second", "bell.oga");
    EXPECT_EQ(findThemeSound("bell"), secondOga);  // the theme's preferred encoding
    const std::string firstOgg = themeFile("first", "bell.ogg");
    EXPECT_EQ(findThemeSound("bell"), firstOgg);
    const std::string mine = themeFile("home", "bell.oga");
    EXPECT_EQ(findThemeSound("bell"), mine);
    EXPECT_EQ(findThemeSound("message"), std::nullopt);
    themeFile("home", "bell.disabled");
    EXPECT_EQ(findThemeSound("bell"), std::nullopt);  // the user switched it off

    // Without the variables (a relative one counts as none): ~/.local/share, then the
    // system's folders.
    qputenv("XDG_DATA_HOME", "relative/share");
    qunsetenv("XDG_DATA_DIRS");
    qputenv("HOME", QByteArray::fromStdString(home));
    // `$HOME/.local/share`: the data home the search falls back to once XDG_DATA_HOME is relative.
    // It is found ahead of the system's folders.
    const std::string local = themeFile("home/.local/share", "bell.oga");
    EXPECT_EQ(findThemeSound("bell"), local);
}

// The blocking wait, with the worker played by the test.
class PlaybackWaitTest : public ::testing::Test {
  protected:
    // A playback of a silent sound of `length`.
    static std::shared_ptr<Playback> playbackOf(std::chrono::milliseconds length) {
        // 1000 samples a second in one channel, so each sample lasts a millisecond. A length of
        // 300 ms gives 300 silent frames.
        Sound sound{1000, 1, std::vector<float>(std::size_t(length.count()))};
        return std::make_shared<Playback>(std::move(sound), "test");
    }
    // How long waitForPlayback takes, while `worker` runs beside it. The clock
    // starts before the worker does, so that nothing the worker waits for is missed.
    std::chrono::milliseconds timeWait(Playback& playback, WaitLimits limits,
                                       const std::function<void()>& worker) {
        const Clock::time_point start = Clock::now();
        // The worker starts after the clock and is joined only after the elapsed time is taken, so
        // its time spent ending does not count.
        std::thread thread(worker);
        waitForPlayback(playback, limits);
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        thread.join();
        return elapsed;
    }
};

TEST_F(PlaybackWaitTest, ReturnsWhenTheWorkerHasEndedAndKeepsPaintingMeanwhile) {
    auto playback = playbackOf(300ms);
    // A window that asks to be repainted while the sound plays.
    struct Canvas : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } canvas;
    canvas.resize(50, 50);
    canvas.show();
    QCoreApplication::processEvents();
    const int paintsBefore = canvas.paints;
    // This timer fires only if `waitForPlayback` runs the event loop while it waits. The growing
    // paint count checks that it does.
    QTimer::singleShot(50ms, &canvas, [&] { canvas.update(); });

    // The first limit bounds connecting and the second is the margin after the sound's length.
    // Waiting for the limits would take at least 300 + 500 = 800 ms.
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
    auto playback = playbackOf(2000ms);
    // The worker never reports, so the stage stays Connecting. The wait ends after the 300 ms
    // connection limit, far short of the 2000 ms sound.
    const auto elapsed = timeWait(*playback, {300ms, 500ms}, [] {});
    EXPECT_GE(elapsed, 300ms);
    EXPECT_LT(elapsed, 1000ms);  // the connection's limit, not the sound's length
    EXPECT_EQ(playback->stage(), Playback::Stage::Connecting);
}

TEST_F(PlaybackWaitTest, GivesUpOnAServerThatStallsAfterTheSoundsLengthAndAMargin) {
    auto playback = playbackOf(400ms);
    // Playing is reached after about 100 ms. The wait then allows 400 ms of sound plus the 200 ms
    // margin, so it ends at about 700 ms.
    const auto elapsed = timeWait(*playback, {1000ms, 200ms}, [&] {
        std::this_thread::sleep_for(100ms);  // connecting takes a while
        playback->advance(Playback::Stage::Playing);
    });
    EXPECT_GE(elapsed, 700ms);  // counted from when the stream was taken
    EXPECT_LT(elapsed, 1500ms);
    // The worker may still report; nobody listens any more.
    playback->advance(Playback::Stage::Ended);
}

// The player on a private PulseAudio daemon, in a folder of the test's own as the
// current directory, with the system's sound theme.
class SoundPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.ready()) << server.log();
        // The data home is an empty folder, so the bell comes from the system's theme in
        // XDG_DATA_DIRS.
        qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
        previousFolder = QDir::currentPath();
        // The player opens the relative name "llamadat.wav", so the current folder must be the
        // test's own. TearDown restores the previous one.
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        const std::optional<std::string> bellFile = findThemeSound("bell");
        ASSERT_TRUE(bellFile.has_value()) << "the freedesktop sound theme is missing";
        // `value()` throws if the bell or the chime cannot be read, which stops the test at once.
        bell = readSoundFile(*bellFile).value();
        chime = readSoundFile(NEFELIO_CHIME_FILE).value();
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    void placeChime() {
        // `QFile::copy` refuses to overwrite an existing file, so a second call in the same test
        // fails this ASSERT.
        ASSERT_TRUE(QFile::copy(QStringLiteral(NEFELIO_CHIME_FILE),
                                folder.filePath(QStringLiteral("llamadat.wav"))));
    }
    // Plays "llamadat.wav" and returns what the sink heard, recorded in `format`'s
    // rate and channels; `took` is how long the call lasted.
    std::vector<float> play(const Sound& format, std::chrono::milliseconds* took = nullptr) {
        // Records the sink for as long as the lambda runs. `took` times only the `play` call, not
        // the recording around it.
        return recordWhile(server.address(), format, [&] {
            const Clock::time_point start = Clock::now();
            player.play("llamadat.wav");
            if (took) {
                *took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            }
        });
    }

    testing::PrivatePulseServer server;
    QTemporaryDir folder;
    QString previousFolder;
    PulseSoundPlayer player{testing::builtSoundModule};
    Sound bell;
    Sound chime;
};

TEST_F(SoundPlayerTest, PlaysTheFileOfTheCurrentFolderToItsEndBeforeReturning) {
    placeChime();
    std::chrono::milliseconds took{};
    const std::vector<float> recorded = play(chime, &took);
    EXPECT_TRUE(heard(recorded, chime));
    // A call that lasts at least the chime's length shows that `play` blocks until the sound has
    // ended.
    EXPECT_GE(took, chime.duration());
}

TEST_F(SoundPlayerTest, AMissingFilePlaysTheDesktopsBell) {
    const std::vector<float> recorded = play(bell);
    EXPECT_TRUE(heard(recorded, bell));
}

TEST_F(SoundPlayerTest, EveryFileThatCannotBePlayedGivesTheBellAndTheWindowIsStillCleared) {
    QtServices services(std::make_unique<PulseSoundPlayer>(testing::builtSoundModule));
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.what);
        // Clears what the previous case left at that name, whether a file or a directory.
        std::filesystem::remove_all("llamadat.wav");
        bad.make(inFolder(folder, "llamadat.wav"));
        main_window::MainWindow window(services);
        Window& model = window.model();
        const Rect clear = model.rect(model.id("limpiatodo"));
        const std::vector<float> recorded = recordWhile(server.address(), bell, [&] {
            // A click in the middle of the "limpiatodo" control. It must sound the bell and still
            // clear the window: "cumus" is hidden and "ponefoto" shown.
            window.clicked({clear.left + clear.width / 2, clear.top + clear.height / 2});
        });
        EXPECT_TRUE(heard(recorded, bell));
        EXPECT_FALSE(model.isVisible(model.id("cumus")));
        EXPECT_TRUE(model.isVisible(model.id("ponefoto")));
    }
}

TEST_F(SoundPlayerTest, WithNoServerTheCallReturnsWithinASecond) {
    // A socket path in the test's folder that nothing listens on.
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

TEST_F(SoundPlayerTest, WithoutAUsableSoundModuleTheCallReturnsWithinASecondInSilence) {
    placeChime();
    struct Case {
        const char* what;
        std::string file;
    };
    // Three modules that cannot be used: a path where no file exists, a sound file that is no
    // library, and a module whose entry point offers a table only for the interface version one
    // above the program's.
    const Case cases[] = {
        {"no module", inFolder(folder, "libnefelio_sound.so")},
        {"a file that is no library", NEFELIO_CHIME_FILE},
        {"a module of another version", NEFELIO_OTHER_VERSION_MODULE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PulseSoundPlayer withoutModule([&] { return SoundModule::load(c.file); });
        std::chrono::milliseconds took{};
        const std::vector<float> recorded = recordWhile(server.address(), chime, [&] {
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

TEST_F(SoundPlayerTest, AServerThatNeverAnswersIsLeftAfterASecondAndHoldsBackTheNextSound) {
    placeChime();
    const std::string silentPath = folder.filePath(QStringLiteral("silent")).toStdString();
    // A socket that takes connections but never answers them.
    testing::SilentSocket silent(silentPath);
    ASSERT_TRUE(silent.listening());
    qputenv("PULSE_SERVER", QByteArray::fromStdString("unix:" + silentPath));

    Clock::time_point start = Clock::now();
    player.play("llamadat.wav");
    const auto waited = Clock::now() - start;
    // The call gives up after about a second. The one waiting connection shows it really reached
    // the silent server.
    EXPECT_GE(waited, 900ms);
    EXPECT_LT(waited, 1500ms);
    EXPECT_EQ(silent.takeWaitingConnections(), 1);

    // The worker is still stuck: a second sound does not start, even on a good server.
    qputenv("PULSE_SERVER", QByteArray::fromStdString(server.address()));
    start = Clock::now();
    // Ends within 500 ms without sound, and opens no connection to the silent socket.
    EXPECT_FALSE(heard(play(chime), chime));
    EXPECT_LT(Clock::now() - start, 500ms);
    EXPECT_EQ(silent.takeWaitingConnections(), 0);

    // Once the stuck worker has given up, sounds play again.
    silent.close();
    std::vector<float> recorded;
    // After the socket closes, the stuck worker ends at some later time. Each attempt plays again,
    // and the first call that lasts the chime's whole length is the one that was played.
    for (int attempt = 0; attempt < 30; ++attempt) {
        std::chrono::milliseconds took{};
        recorded = play(chime, &took);
        if (took >= chime.duration()) {
            break;  // this one was played
        }
    }
    EXPECT_TRUE(heard(recorded, chime));
}

}  // namespace
}  // namespace nefelio::platform::qt
