// The desktop's bell, found in the freedesktop sound theme through the XDG data
// folders.
#include "platform/sound/sound_theme.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/sound/sound_test_files.h"

namespace nefelio::platform::sound {
namespace {

namespace fs = std::filesystem;

TEST(SoundTheme, FindsTheBellInTheFirstXdgDataFolderThatHasIt) {
    testing::TemporaryFolder root;
    const auto themeFile = [&](const char* folder, const char* file) {
        const fs::path dir = root.path() / folder / "sounds/freedesktop/stereo";
        fs::create_directories(dir);
        const std::string path = (dir / file).string();
        testing::writeBytes(path, "x");
        return path;
    };
    const std::string home = root.file("home");
    const std::string first = root.file("first");
    const std::string second = root.file("second");
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("XDG_DATA_DIRS", ("relative/share:" + first + ":" + second).c_str(), 1);
    setenv("HOME", first.c_str(), 1);  // not used while XDG_DATA_HOME is set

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
    setenv("XDG_DATA_HOME", "relative/share", 1);
    unsetenv("XDG_DATA_DIRS");
    setenv("HOME", home.c_str(), 1);
    const std::string local = themeFile("home/.local/share", "bell.oga");
    EXPECT_EQ(findThemeSound("bell"), local);
}

}  // namespace
}  // namespace nefelio::platform::sound
