// The enemy manager: the camera's band switches on exactly the enemies inside it (both limits included),
// a zone goes to the first zone of the room that holds the enemy, else to a random unclaimed one, and a
// claim counts by zone id across rooms, even after its enemy is gone.
#include <gtest/gtest.h>

#include <set>

#include "enemy_fixture.h"
#include "game/enemies/enemy_movement_zone.h"
#include "game/flow/in_game_events.h"
#include "platform/engine/engine.h"
#include "platform/events/event_bus.h"

namespace tank::game {
namespace {

// Tests here mostly drive the manager by hand: they add rooms, publish bands, claim zones and read
// its lists.
class EnemyManagerTest : public testing::EnemyTest {
protected:
    // The base set-up leaves play running, so the switch to held play has to come after it; the
    // other way round the enemies could claim zones during RunFrames and upset the counts.
    void SetUp() override {
        EnemyTest::SetUp();
        // Held play keeps the enemies from asking for zones themselves.
        _gameplay->SetGameInProgress(false);
    }
    // The band travels as one vec2, x the lower and y the upper limit, and is measured along world
    // z, the axis on which the enemies are spaced.
    void PublishBand(float lower, float upper) {
        Engine::Get().Events().Publish(InGameEvents::OnCameraPositionChanged, glm::vec2(lower, upper));
    }
};

TEST_F(EnemyManagerTest, TheCameraBandSwitchesOnExactlyTheEnemiesInsideIt) {
    Room& near = AddRoom(0, {EnemyJson("A", {0, 0, 0}), EnemyJson("B", {0, 0, 10})});
    Room& far = AddRoom(1, {EnemyJson("C", {0, 0, 20}), EnemyJson("D", {0, 0, 30})});
    GameObject* enemies[] = {&EnemyOf(near, 0).GetGameObject(), &EnemyOf(near, 1).GetGameObject(),
                             &EnemyOf(far, 0).GetGameObject(), &EnemyOf(far, 1).GetGameObject()};
    struct Case {
        const char* Name;
        glm::vec2 Band;
        bool Active[4];
    };
    // Both limits count as inside: with the band 0 to 10, A at z 0 and B at z 10 stay on. With 5
    // to 25, B at 10 and C at 20 are on while A at 0 and D at 30 are off.
    const Case cases[] = {
        {"the first room's band, limits on enemies", {0, 10}, {true, true, false, false}},
        {"the second room's band", {15, 30}, {false, false, true, true}},
        {"a band between two rooms", {11, 19}, {false, false, false, false}},
        {"a band across both", {5, 25}, {false, true, true, false}},
    };
    // The rows share the same four enemies, so their order matters: C and D go off in the first
    // row and must come back in the second. That proves the manager still reaches enemies it has
    // switched off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PublishBand(c.Band.x, c.Band.y);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(enemies[i]->ActiveSelf(), c.Active[i]) << "enemy " << i;
    }
}

TEST_F(EnemyManagerTest, TheBandAnnouncedBeforeTheEnemiesAreGatheredStillSwitchesThem) {
    // A level shows its first room before the gathering at the end of its set-up.
    PublishBand(-10, 10);
    // json::array is spelled out because a one-element brace list may be taken for the element
    // itself, depending on the compiler, and children must be a list.
    Room& later = AddRoom(1, nlohmann::json::array({EnemyJson("Later", {0, 0, 20})}));
    // No band is published after this room is added, so the result rests on the manager keeping
    // the last one, -10 to 10, and applying it while gathering; z 20 lies outside.
    EXPECT_FALSE(EnemyOf(later, 0).GetGameObject().ActiveSelf());
}

TEST_F(EnemyManagerTest, ADestroyedEnemyStaysInItsRoomListAndIsSkipped) {
    Room& room = AddRoom(0, {EnemyJson("A", {0, 0, 0}), EnemyJson("B", {0, 0, 5})});
    GameObject& survivor = EnemyOf(room, 1).GetGameObject();
    Destroy(EnemyOf(room, 0).GetGameObject());
    RunFrames(1);
    _enemies->UpdateCurrentEnemies();
    ASSERT_EQ(_enemies->CurrentEnemies().at(0).size(), 2u);
    // The slot stays, so indexes and size do not shift, but its reference now tests false; code
    // that walks the list must check before using an entry.
    EXPECT_FALSE(_enemies->CurrentEnemies().at(0)[0]);
    // The survivor at z 5 sits behind the dead slot, so it is switched off here only if the walk
    // steps over that slot and carries on.
    PublishBand(10, 20);
    EXPECT_FALSE(survivor.ActiveSelf());
}

TEST_F(EnemyManagerTest, AnEnemyInsideTwoZonesGetsTheFirstInTheRoomsOrder) {
    Room& room =
        AddRoom(0, {ZoneJson(7, {0, 0, 0}, {10, 10}), ZoneJson(3, {1, 0, 0}, {10, 10}), EnemyJson("A", {0.5f, 0, 0})});
    // x 0.5 lies in both boxes, -5 to 5 for zone 7 and -4 to 6 for zone 3. The higher id comes
    // first in the room, so neither the lowest id nor the nearest centre would give 7.
    EnemyMovementZone* zone = _enemies->GetZoneByPosition(EnemyOf(room, 0));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->ZoneId(), 7);
}

TEST_F(EnemyManagerTest, AnEnemyOutsideEveryZoneGetsAnUnclaimedOneUntilAllAreClaimed) {
    // The zones cover x -1 to 1 and 9 to 11, far from all three enemies, so containment can't
    // settle the choice.
    Room& room = AddRoom(0, {ZoneJson(1, {0, 0, 0}, {2, 2}), ZoneJson(2, {10, 0, 0}, {2, 2}),
                             EnemyJson("A", {50, 0, 0}), EnemyJson("B", {60, 0, 0}), EnemyJson("C", {70, 0, 0})});
    std::set<int> claimed;
    for (size_t i = 0; i < 2; ++i) {
        EnemyBase& enemy = EnemyOf(room, i);
        EnemyMovementZone* zone = _enemies->GetZoneByPosition(enemy);
        ASSERT_NE(zone, nullptr) << "enemy " << i;
        // The first pick is random, so the test asks that the two ids differ, not which comes
        // first.
        EXPECT_FALSE(claimed.count(zone->ZoneId())) << "a claimed zone is not free";
        claimed.insert(zone->ZoneId());
        _enemies->AddToZone(zone->ZoneId(), enemy);
    }
    EXPECT_EQ(_enemies->GetZoneByPosition(EnemyOf(room, 2)), nullptr) << "every zone has a claimant";
    ASSERT_EQ(_enemies->EnemyPerZones().size(), 2u);
}

TEST_F(EnemyManagerTest, AClaimCountsByZoneIdAcrossRoomsAndOutlivesItsEnemy) {
    Room& first = AddRoom(0, {ZoneJson(4, {0, 0, 0}, {2, 2}), EnemyJson("A", {0, 0, 0})});
    Room& second = AddRoom(1, {ZoneJson(4, {0, 0, 40}, {2, 2}), EnemyJson("B", {0, 0, 60})});
    EnemyBase& claimant = EnemyOf(first, 0);
    _enemies->AddToZone(4, claimant);
    Destroy(claimant.GetGameObject());
    RunFrames(1);
    // Enemy B at z 60 is outside its own zone, which spans z 39 to 41. The id 4 is the sole key of
    // a claim, so one made in room 0 blocks the zone of room 1.
    EXPECT_EQ(_enemies->GetFreeZone(EnemyOf(second, 0)), nullptr)
        << "zone 4 of the other room counts as claimed, by a destroyed enemy";
}

TEST_F(EnemyManagerTest, AnEnemyOnItsFirstActiveFrameTakesAndRegistersItsZone) {
    Room& room = AddRoom(0, {ZoneJson(5, {0, 0, 0}, {6, 6}), EnemyJson("A", {0, 0, 0})});
    // The room was built under held play, so the next frame is the first on which the enemy can
    // act, and one frame must be enough to take and register the zone.
    _gameplay->SetGameInProgress(true);
    _gameplay->IsGamePausedAfterRoomChange = false;
    RunFrames(1);
    EnemyBase& enemy = EnemyOf(room, 0);
    ASSERT_NE(enemy.CurrentZone(), nullptr);
    EXPECT_EQ(enemy.CurrentZone()->ZoneId(), 5);
    ASSERT_EQ(_enemies->EnemyPerZones().size(), 1u);
    EXPECT_EQ(_enemies->EnemyPerZones()[0].ZoneId, 5);
    EXPECT_EQ(_enemies->EnemyPerZones()[0].Enemies.at(0).Get(), &enemy);
}

}  // namespace
}  // namespace tank::game
