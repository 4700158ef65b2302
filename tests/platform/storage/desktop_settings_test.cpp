// The desktop settings file: the window and the language read back as written, keys of other versions kept, two
// holders of the file keeping each other's keys, and a broken file or value ignored with a warning.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/json_file.h"
#include "platform/storage/desktop_settings.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tank {
namespace {

using Place = DesktopSettings::WindowPlace;

// Writes through one object and reads through a fresh one, so the values compared come from the
// file and not from memory.
TEST(DesktopSettingsTest, TheWindowAndTheLanguageReadBackAsWrittenAndOtherKeysStay) {
    testing::TempFolder folder;
    // The volume is no setting of this class and must survive the save, while the 800 by 600
    // window must be replaced.
    const auto file = folder.Write("settings.json", R"({"volume": 0.5, "window": {"width": 800, "height": 600}})");
    DesktopSettings settings = DesktopSettings::Load(file);
    // The negative y checks that a position above the origin comes back unchanged.
    const Place fullscreenOnSecond{{1024, 768}, glm::ivec2(1930, -20), 1, true};
    settings.SetWindow(fullscreenOnSecond);
    settings.SetLanguage("en");
    ASSERT_TRUE(settings.Save());

    const DesktopSettings again = DesktopSettings::Load(file);
    EXPECT_EQ(again.Window(), fullscreenOnSecond);
    EXPECT_EQ(again.Language(), "en");
    // The volume is looked up in the raw JSON, past the settings class.
    Result<nlohmann::json> written = ReadJsonFile(file);
    ASSERT_TRUE(written);
    EXPECT_EQ((*written)["volume"], 0.5);

    // A window never placed has no position to restore.
    DesktopSettings unplaced = DesktopSettings::Load(file);
    // The file still holds the position (1930, -20) from the first save. Setting no position must
    // remove it, not leave the old one in place.
    unplaced.SetWindow({{640, 480}, std::nullopt, 0, false});
    ASSERT_TRUE(unplaced.Save());
    EXPECT_EQ(DesktopSettings::Load(file).Window(), (Place{{640, 480}, std::nullopt, 0, false}));
}

TEST(DesktopSettingsTest, AMissingFileGivesTheDefaultsAndSavingMakesItsFolder) {
    testing::TempFolder folder;
    // Neither "config" nor "tankgame" exists yet, so saving has to make both levels.
    const auto file = folder.Path() / "config" / "tankgame" / "settings.json";
    testing::LogCapture log;
    DesktopSettings settings = DesktopSettings::Load(file);
    EXPECT_FALSE(settings.Window());
    EXPECT_FALSE(settings.Language());
    // A missing file is the normal first start and gives no warning, unlike a broken one.
    EXPECT_TRUE(log.Lines().empty());
    settings.SetLanguage("zh");
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(DesktopSettings::Load(file).Language(), "zh");
}

TEST(DesktopSettingsTest, TwoHoldersOfTheFileKeepWhatTheOtherSet) {
    testing::TempFolder folder;
    const auto file = folder.Path() / "settings.json";
    // Both holders load before the file exists, so neither knows of the key the other will set.
    DesktopSettings window = DesktopSettings::Load(file);
    DesktopSettings language = DesktopSettings::Load(file);
    language.SetLanguage("en");
    ASSERT_TRUE(language.Save());
    window.SetWindow({{900, 700}, glm::ivec2(10, 20), 0, false});
    // This holder never saw the language. Saving must therefore merge its own change into what the
    // file holds now; writing back only what it had loaded would drop "en".
    ASSERT_TRUE(window.Save());
    const DesktopSettings both = DesktopSettings::Load(file);
    EXPECT_EQ(both.Language(), "en");
    EXPECT_EQ(both.Window()->Size, glm::ivec2(900, 700));
}

TEST(DesktopSettingsTest, ABrokenFileOrValueIsIgnoredWithAWarning) {
    struct Case {
        const char* Name;
        std::string Text;
        const char* Warning;
    };
    // In each case the warning text must be logged exactly once. The sizes fail for different
    // reasons: 10 is a number but too small, and 1e12 does not even fit a 32-bit integer. The
    // nested text puts 300 arrays inside the object.
    const Case cases[] = {
        {"not JSON", "{\"window\": {\"width\": 8", "settings.json"},
        {"not an object", "[1, 2, 3]", "not a JSON object"},
        {"nested too deep", "{\"window\": " + std::string(300, '[') + std::string(300, ']') + "}", "nested more than"},
        {"window not an object", R"({"window": "big"})", "\"window\" is not an object"},
        {"size not a number", R"({"window": {"width": "wide", "height": 600}})", "window.width and window.height"},
        {"size too small", R"({"window": {"width": 10, "height": 600}})", "window.width and window.height"},
        {"size too large", R"({"window": {"width": 800, "height": 1e12}})", "window.width and window.height"},
        {"language not a string", R"({"language": 7})", "\"language\" is not a string"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the file saved by one from being read by the next.
        testing::TempFolder folder;
        const auto file = folder.Write("settings.json", c.Text);
        // Has to be in place before Load, which is where the warnings are logged.
        testing::LogCapture log;
        DesktopSettings settings = DesktopSettings::Load(file);
        EXPECT_FALSE(settings.Window()) << c.Name;
        EXPECT_FALSE(settings.Language()) << c.Name;
        EXPECT_EQ(log.Count(c.Warning), 1) << c.Name;
        // The next save writes a file that reads back whole.
        settings.SetWindow({{800, 600}, std::nullopt, 0, false});
        ASSERT_TRUE(settings.Save()) << c.Name;
        // Held as a value, because the settings object it comes from is a temporary that ends with
        // this statement.
        const std::optional<Place> saved = DesktopSettings::Load(file).Window();
        ASSERT_TRUE(saved) << c.Name;
        EXPECT_EQ(saved->Size, glm::ivec2(800, 600)) << c.Name;
    }
}

TEST(DesktopSettingsTest, TheFileIsInTheXdgConfigFolderOrInDotConfig) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied before the first setenv, which may invalidate the text getenv points to. After that
    // the pointer only tells whether the variable was set at all.
    const std::string keep = savedConfig ? savedConfig : "";
    setenv("XDG_CONFIG_HOME", "/tmp/config-here", 1);
    EXPECT_EQ(DesktopSettings::DefaultFile("tankgame"), "/tmp/config-here/tankgame/settings.json");
    // A relative path does not count as a config folder, so the file falls back to .config under
    // the home folder.
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(DesktopSettings::DefaultFile("tankgame"),
              std::filesystem::path(std::getenv("HOME")) / ".config/tankgame/settings.json");
    // The environment belongs to the whole process, so later tests would see a leftover value. A
    // variable that was absent is removed again, not set to empty. The checks above are EXPECTs,
    // which do not return early, so this line is reached even when they fail.
    if (savedConfig) setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace tank
