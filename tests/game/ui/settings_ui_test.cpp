// The settings panel of the shipped game scene: each row switches its service and is saved at once, the stored
// switches are in force from start-up, Esc and the gamepad's Start and B work like the buttons, and "UIButton - Terms"
// leaves for the home scene.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "game/data/player_data.h"
#include "game_ui_fixture.h"
#include "platform/audio/sound_manager.h"
#include "platform/haptics/haptics.h"
#include "platform/storage/durable_file.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/log_capture.h"

namespace tank::game {
namespace {

// The scene's row colours, "#4CC38A" and "#3B5275".
const Color kOn{0x4C / 255.0f, 0xC3 / 255.0f, 0x8A / 255.0f, 1.0f};
// Divided by 255 as floats, channel by channel, because the tests compare colours with plain
// equality: 0x3B is 59, which gives about 0.231.
const Color kOff{0x3B / 255.0f, 0x52 / 255.0f, 0x75 / 255.0f, 1.0f};

// The row name is copied into a string first, since a string and a string_view cannot be joined
// with +. A wrong row name would dereference null.
std::string Label(std::string_view row) {
    return ui::UiSystem::FindByPath(std::string("Canvas/SettingsView/Panel/") + std::string(row) + "/Label")
        ->GetComponent<ui::Text>()
        ->GetText();
}
// The image sits on the row object itself, while the caption is on its Label child.
Color Background(std::string_view row) {
    return ui::UiSystem::FindByPath(std::string("Canvas/SettingsView/Panel/") + std::string(row))
        ->GetComponent<ui::Image>()
        ->GetColor();
}

/// The record as the save file on disk holds it.
PlayerData OnDisk() {
    // Reads the file afresh instead of asking the record in memory, so a switch that was changed
    // but not yet written shows up. An unreadable file fails the test and yields a default record,
    // so the caller can still go on.
    Result<std::vector<uint8_t>> bytes = ReadWholeFile(PlayerData::Instance().SaveFile);
    EXPECT_TRUE(bytes) << bytes.Message();
    return bytes ? PlayerData::ProcessPlayerData(*bytes).value_or(PlayerData()) : PlayerData();
}

class SettingsUiTest : public testing::GameUiTest {
protected:
    // The haptics switch is static and outlives the engine, so it is put back on here lest a test
    // that turned it off affect the next one.
    void TearDown() override {
        Haptics::SetEnabled(true);
        GameUiTest::TearDown();
    }
    void Open() {
        Click("Canvas/SettingsButton");
        // Gives the panel time to come in before its rows are clicked.
        RunFrames(20);
        ASSERT_TRUE(views->SettingsUi()->IsShown());
    }
    /// Clicks the row and lets the coalesced save reach the disk.
    void Toggle(std::string_view row) {
        Click(std::string("Canvas/SettingsView/Panel/") + std::string(row));
        RunFrames(30);
    }
};

// Ties a row to the two places its switch must reach. The member pointer picks the flag out of
// whichever record it is applied to, here the one read from disk, and ServiceOn asks the running
// service.
struct Row {
    const char* Name;
    const char* Caption;
    bool PlayerData::*Flag;
    std::function<bool()> ServiceOn;
};

TEST_F(SettingsUiTest, EachRowSwitchesItsServiceAndIsSavedAtEveryToggleWithItsLabelFollowing) {
    const Row rows[] = {
        {"Music", "音乐", &PlayerData::MusicOn,
         [] { return !SoundManager::Current().IsMuted(SoundManager::Track::Music); }},
        {"Sound", "音效", &PlayerData::SoundOn,
         [] { return !SoundManager::Current().IsMuted(SoundManager::Track::Effects); }},
        {"Vibration", "振动", &PlayerData::VibrationOn, [] { return Haptics::Enabled(); }},
    };
    Open();
    for (const Row& row : rows) {
        EXPECT_EQ(Label(row.Name), std::string(row.Caption) + ": 开") << row.Name;
        // Every switch starts on, so the first click turns it off and the second restores it,
        // leaving the next row to start from the same state.
        for (const bool on : {false, true}) {
            Toggle(row.Name);
            EXPECT_EQ(Label(row.Name), std::string(row.Caption) + (on ? ": 开" : ": 关")) << row.Name;
            EXPECT_EQ(Background(row.Name), on ? kOn : kOff) << row.Name;
            EXPECT_EQ(row.ServiceOn(), on) << row.Name;
            // Checked after both clicks, so that the save of the off state is seen as well as the
            // one that follows.
            EXPECT_EQ(OnDisk().*row.Flag, on) << row.Name << " saved";
        }
    }
    // The Sound row went off and on after the Music row was done; music must have come through
    // that unmuted.
    EXPECT_FALSE(SoundManager::Current().IsMuted(SoundManager::Track::Music));
}

TEST_F(SettingsUiTest, TurningEffectsBackOnLeavesTheMusicOffThatThePlayerChose) {
    Open();
    Toggle("Music");
    // The first click mutes the effects and the second brings them back, with the music already
    // off throughout.
    Toggle("Sound");
    Toggle("Sound");
    EXPECT_TRUE(SoundManager::Current().IsMuted(SoundManager::Track::Music));
    EXPECT_FALSE(SoundManager::Current().IsMuted(SoundManager::Track::Effects));
}

struct PanelKeysCase {
    const char* Name;
    /// Without a gamepad button: Esc.
    std::optional<GamepadButton> Open, Close;
};

TEST_F(SettingsUiTest, EscOrTheGamepadOpenAndCloseThePanelAsItsButtonsDoAndClosingStartsPlayBeforeTheFirstTouch) {
    const PanelKeysCase cases[] = {
        {"Esc, Esc", std::nullopt, std::nullopt},
        {"Start, B", GamepadButton::Start, GamepadButton::B},
        {"Start, Start", GamepadButton::Start, GamepadButton::Start},
    };
    // An empty button stands for Esc, so the same steps serve the keyboard and the gamepad.
    const auto press = [this](std::optional<GamepadButton> button) {
        if (button) PressPad(*button);
        else PressKey(Key::Escape);
    };
    for (const PanelKeysCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // Each case must begin before any touch, otherwise play found running at the end would not
        // show that closing the panel started it.
        ASSERT_FALSE(gameplay->GameInProgress());
        press(row.Open);
        EXPECT_TRUE(views->SettingsUi()->IsShown());
        EXPECT_FALSE(views->SettingsButton()->IsShown());
        RunFrames(20);
        press(row.Close);
        EXPECT_FALSE(views->SettingsUi()->IsShown());
        EXPECT_TRUE(views->SettingsButton()->IsShown());
        EXPECT_TRUE(gameplay->GameInProgress());
        // Closing the panel left the game in play, so the scene is rebuilt for the next case. The
        // framework's own TearDown later pairs with the last SetUp made here.
        TearDown();
        SetUp();
    }
}

TEST_F(SettingsUiTest, TheHomeButtonLeavesTheLevelForTheHomeScene) {
    Open();
    // Begun after the panel is open, so only messages logged while leaving the level are counted.
    testing::LogCapture log;
    Click("Canvas/SettingsView/Panel/Footer/UIButton - Terms");
    RunFrames(3);
    EXPECT_EQ(log.Count("E: "), 0);
    // The whole list is compared: the home scene must be the only one open, with the game scene
    // gone.
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"tankHome"}));
    EXPECT_NE(Find("StartCanvas/Menu/StartBtn"), nullptr);
}

// Built on the plainer fixture because GameUiTest loads the game scene in its SetUp, which would
// be too early: the switches have to be stored before that load.
class StoredSettingsTest : public testing::GameSceneTest {};

TEST_F(StoredSettingsTest, SwitchesStoredOffAreInForceFromStartUpAndTheRowsShowThem) {
    PlayerData& record = PlayerData::Instance();
    record.MusicOn = false;
    record.SoundOn = false;
    record.VibrationOn = false;
    // Saved before the scene loads, so that start-up finds the switches off.
    record.Save(true);
    ASSERT_NE(engine->Scenes().LoadScene("SampleScene"), nullptr);
    RunFrames(2);
    EXPECT_TRUE(SoundManager::Current().IsMuted(SoundManager::Track::Music));
    EXPECT_TRUE(SoundManager::Current().IsMuted(SoundManager::Track::Effects));
    EXPECT_FALSE(Haptics::Enabled());
    // This fixture does not restore haptics on its own. The Vibration row must still read off
    // below, so its label has to follow the record and not the service.
    Haptics::SetEnabled(true);
    GameManager::Instance()->ShowSettings();
    RunFrames(20);
    EXPECT_EQ(Label("Music"), "音乐: 关");
    EXPECT_EQ(Label("Sound"), "音效: 关");
    EXPECT_EQ(Label("Vibration"), "振动: 关");
    EXPECT_EQ(Background("Music"), kOff);
}

}  // namespace
}  // namespace tank::game
