// The defeat view of the shipped game scene: the count of destroyed tanks, a revive paid with exactly the price,
// the shortage tip and coin panel one coin short, a stick held through a restart or a revive, and the settings
// panel keeping out of the result's way.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/combat/health.h"
#include "game/data/player_data.h"
#include "game/level/drop_item.h"
#include "game_ui_fixture.h"
#include "platform/scene/world.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/text.h"

namespace tank::game {
namespace {

// The tests share one route to the defeat view: Lose starts play, destroys one enemy, fixes the
// coin balance and then destroys the player's tank. From there they press widgets by path and
// compare the view, the stored balance and the gameplay state. The price here is the tests' own
// copy, so it has to agree with what the view charges. Waits are counted in frames, sixty to the
// second, and each Click or PressKey already runs three of them.
constexpr int kRevivePrice = 10;

class DefeatUiTest : public testing::GameUiTest {
protected:
    /// Destroys the first room's tank, then the player's; the defeat view opens.
    void Lose(int coins) {
        StartPlay();
        const Ref<Room> room = gameplay->CurrentRooms().front();
        // Level 1 has one tank in each of its two rooms, so clearing the front room alone gives
        // the count of 1 expected later.
        for (const Ref<EnemyBase>& enemy : room->Enemies())
            if (enemy) enemy->GetGameObject().GetComponent<Health>()->Damage({0.0f, 0.0f, 1.0f}, 1000);
        RunFrames(3);
        // Its coin would change the balance if the tank picked it up.
        std::vector<DropItem*> drops;
        // Collected only after the three frames above, so that a drop left by the destroyed enemy
        // is already in the scene.
        FindObjectsOfType(drops);
        for (DropItem* drop : drops) Destroy(drop->GetGameObject());
        // Has to be read before LoseTank, because the character object is gone a few frames after
        // its tank is destroyed.
        diedAt = gameplay->CharacterObject()->GetTransform().Position();
        Preferences::Store().SetInt("Coin", coins);
        LoseTank();
        // A failed ASSERT leaves only Lose, and it compiles here because Lose returns void.
        ASSERT_TRUE(views->DefeatUi()->IsShown());
    }
    static std::string TextAt(std::string_view path) { return Find(path)->GetComponent<ui::Text>()->GetText(); }

    glm::vec3 diedAt{0.0f};
};

TEST_F(DefeatUiTest, ExactlyThePriceRevivesWithAShieldWhereTheTankDiedAndLeavesNoCoins) {
    Lose(kRevivePrice);
    EXPECT_EQ(TextAt("Canvas/DefeatView/Count"), "1");
    // With these two frames the old tank is really gone, so a character found after the revive
    // must be a new one.
    RunFrames(2);
    ASSERT_EQ(gameplay->CharacterObject(), nullptr) << "the old tank is gone";
    Click("Canvas/DefeatView/Revive");
    EXPECT_EQ(PlayerData::Instance().GetCrystalsCount(), 0);
    EXPECT_FALSE(views->DefeatUi()->IsShown());
    EXPECT_TRUE(gameplay->GameInProgress());
    ASSERT_NE(gameplay->CharacterObject(), nullptr);
    EXPECT_TRUE(gameplay->CharacterObject()->GetComponent<Health>()->HasArmour());
    const glm::vec3 at = gameplay->CharacterObject()->GetTransform().Position();
    // Only the ground plane is compared; the height may differ from where the tank died.
    EXPECT_NEAR(at.x, diedAt.x, 0.05f);
    EXPECT_NEAR(at.z, diedAt.z, 0.05f);
}

TEST_F(DefeatUiTest, OneCoinShortShowsTheTipForASecondFromTheFirstPressAndTheCoinPanelForTwo) {
    Lose(kRevivePrice - 1);
    Click("Canvas/DefeatView/Revive");
    EXPECT_TRUE(Showing("Canvas/DefeatView/getCoinTip"));
    EXPECT_EQ(TextAt("Canvas/DefeatView/getCoinTip/Text"), "金币不足!");
    EXPECT_TRUE(Showing("Canvas/DefeatView/CoinPanel"));
    // Together with the three frames inside Click this makes 30, half a second.
    RunFrames(27);
    Click("Canvas/DefeatView/Revive");  // half a second after the first
    // About 63 frames have now passed since the first press but only 33 since the second, so a tip
    // whose second restarted with each press would still show.
    RunFrames(30);
    EXPECT_FALSE(Showing("Canvas/DefeatView/getCoinTip")) << "gone a second after the first press";
    EXPECT_TRUE(Showing("Canvas/DefeatView/CoinPanel"));
    // About 123 frames after the first press, just past two seconds; a panel timed from the second
    // press would stay until about 150.
    RunFrames(60);
    EXPECT_FALSE(Showing("Canvas/DefeatView/CoinPanel"));
    EXPECT_EQ(PlayerData::Instance().GetCrystalsCount(), kRevivePrice - 1);
    EXPECT_TRUE(views->DefeatUi()->IsShown());
    EXPECT_FALSE(gameplay->GameInProgress());
}

TEST_F(DefeatUiTest, AStickHeldThroughARestartOrARevivePlaysOnAtOnce) {
    // Both passes run in the same scene without a reset, so Revive starts from the level that
    // Restart left in play.
    for (const char* button : {"Canvas/DefeatView/Restart", "Canvas/DefeatView/Revive"}) {
        SCOPED_TRACE(button);
        // Sent once and not released until the end of the pass, so the stick counts as held
        // through the defeat and the button.
        Script.At(NextFrame(), testing::VectorEvent(InputEvent::Type::Stick, {0.0f, 1.0f}));
        RunFrames(3);
        ASSERT_TRUE(gameplay->GameInProgress()) << "the pushed stick starts play";
        Preferences::Store().SetInt("Coin", kRevivePrice);
        LoseTank();
        ASSERT_TRUE(views->DefeatUi()->IsShown());
        Click(button);
        RunFrames(45);
        EXPECT_FALSE(views->MovementTutorUi()->IsShown()) << "no new touch is asked for";
        ASSERT_TRUE(gameplay->GameInProgress());
        const glm::vec3 from = gameplay->CharacterObject()->GetTransform().Position();
        // The start point is taken after the wait, so the distance covers only these 20 frames, a
        // third of a second.
        RunFrames(20);
        EXPECT_GT(glm::distance(gameplay->CharacterObject()->GetTransform().Position(), from), 0.5f) << "it drives";
        // Centres the stick so that the next pass begins with a fresh push.
        Script.At(NextFrame(), testing::VectorEvent(InputEvent::Type::Stick, {0.0f, 0.0f}));
        RunFrames(3);
    }
}

TEST_F(DefeatUiTest, ClosingTheSettingsAfterADefeatDoesNotResumePlay) {
    Lose(0);
    // Before the first touch, closing this panel starts play; after a defeat the same two presses
    // must leave the game stopped.
    PressKey(Key::Escape);
    EXPECT_TRUE(views->SettingsUi()->IsShown());
    PressKey(Key::Escape);
    EXPECT_FALSE(views->SettingsUi()->IsShown());
    EXPECT_FALSE(gameplay->GameInProgress());
    EXPECT_TRUE(views->DefeatUi()->IsShown());
}

}  // namespace
}  // namespace tank::game
