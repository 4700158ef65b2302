// The first room of the shipped level 1 in play, headless and seeded: the game's own managers, the player's tank
// at the start point and the room's enemy tank. The enemy sees a tank standing in view and fires at it; a tank
// that shoots the room's enemies down gets the door opened, a coin dropped and the kills counted.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/health.h"
#include "game/combat/projectile.h"
#include "game/data/player_data.h"
#include "game/enemies/enemy_base.h"
#include "game/flow/gameplay_manager.h"
#include "game/flow/singleton.h"
#include "game/level/door.h"
#include "game/level/drop_item.h"
#include "game/level/room.h"
#include "game/player/character.h"
#include "platform/core/vector_rules.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/physics/collision_matrix.h"
#include "platform/scene/build_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "support/campaign_levels.h"
#include "support/game_storage.h"
#include "support/log_capture.h"

namespace tank::game {
namespace {

// A level is loaded with an engine of a fixed seed, the managers are added from JSON, and play
// then advances only through RunFrames. Start must do this in order: layers and collision rules,
// then the level, then the managers, then InitializeLevel and StartLevel. The tests steer through
// the gameplay manager and the first room and judge by what is found in the scene: live enemies,
// bullets, drops and the door. Enemies and the player's tank can be destroyed in any frame, so
// they are looked up again rather than held.
const std::filesystem::path kAssets = TANK_TEST_ASSETS_DIR;
// A fixed step, so 60 frames are one second of play and frame limits below can be read as times.
constexpr float kFrame = 1.0f / 60.0f;

class LevelPlayTest : public ::testing::Test {
protected:
    /// Loads `level` with the play managers, starts it and takes its first room.
    void Start(const std::string& level) {
        // Layers and collision rules are global and survive a test, so they are cleared and loaded
        // afresh for each engine.
        Layers::Reset();
        CollisionMatrix::Reset();
        engine = std::make_unique<Engine>(Engine::Settings{kAssets, 11});
        ASSERT_TRUE(Layers::Load(kAssets / "layers.json"));
        ASSERT_TRUE(CollisionMatrix::Load(kAssets / "layers.json"));
        Result<BuildList> buildList = BuildList::Load(kAssets / "build_list.json");
        ASSERT_TRUE(buildList) << buildList.Message();
        // The build list is in place before the level is loaded by its name.
        engine->Scenes().SetBuildList(*buildList);
        engine->Scenes().LoadScene(level);
        // The play managers of the game scene, as it sets them up.
        const nlohmann::json managers = {
            {"objects",
             {{{"name", "Managers"},
               {"components",
                {{{"type", "GameplayManager"},
                  {"fields", {{"_characterTemplate", "PlayerTank"}, {"_dropItemTemplate", "CrystalDrop"}}}},
                 {{"type", "EnemyManager"}},
                 {{"type", "CharacterCameraHandler"}},
                 {{"type", "DestroyBlocksManager"},
                  {"fields", {{"_particlesTemplates", {"DebrisBlock", "DebrisTank"}}}}}}}}}}};
        Result<LoadedObjects> loaded = SceneLoader::LoadJson(managers, "managers", TemplateLibrary::Current());
        ASSERT_TRUE(loaded) << loaded.Message();
        // Each root is handed over to the active scene first and awakened after that, so its
        // components wake inside a scene.
        for (auto& root : loaded->Roots)
            SceneGraph::Awaken(SceneGraph::AttachRoot(std::move(root), engine->Scenes().ActiveScene()));
        // The instance is read only now, because the managers have just been awakened; it belongs
        // to this engine and is valid until TearDown.
        gameplay = GameplayManager::Instance();
        ASSERT_NE(gameplay, nullptr);
        gameplay->InitializeLevel(nullptr);
        gameplay->StartLevel();
        // The player's first touch ends the pause after a room change.
        gameplay->IsGamePausedAfterRoomChange = false;
        // Later tests index the second room without a check of their own, and the first room has
        // to hold something to fight.
        ASSERT_GE(gameplay->CurrentRooms().size(), 2u);
        room = gameplay->CurrentRooms()[0].Get();
        ASSERT_FALSE(room->Enemies().empty());
    }
    // The engine goes while the storage and the log capture still exist, so anything written
    // during shutdown has somewhere to go.
    void TearDown() override { engine.reset(); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(kFrame);
    }
    // The room's list keeps an entry for a destroyed enemy, and its Ref turns false. Only the ones
    // still alive are returned, while the list's size remains the number the room began with.
    std::vector<EnemyBase*> LiveEnemies() const {
        std::vector<EnemyBase*> live;
        for (const Ref<EnemyBase>& enemy : room->Enemies())
            if (enemy) live.push_back(enemy.Get());
        return live;
    }
    // Distance is measured in all three axes, and a drop exactly at `radius` counts.
    static bool DropNear(glm::vec3 point, float radius) {
        std::vector<DropItem*> drops;
        FindObjectsOfType<DropItem>(drops);
        for (const DropItem* drop : drops)
            if (glm::distance(drop->GetTransform().Position(), point) <= radius) return true;
        return false;
    }
    // Bullets of the player are left out, so a result above 0 means that an enemy has fired.
    static int EnemyBullets() {
        std::vector<Projectile*> bullets;
        FindObjectsOfType<Projectile>(bullets);
        int count = 0;
        for (const Projectile* bullet : bullets) count += bullet->IsPlayersProjectile() ? 0 : 1;
        return count;
    }

    testing::GameStorage storage;
    testing::LogCapture log;
    std::unique_ptr<Engine> engine;
    GameplayManager* gameplay = nullptr;
    Room* room = nullptr;
};

class FirstRoomFightTest : public LevelPlayTest {
protected:
    void SetUp() override { Start("Level1"); }
};

TEST_F(FirstRoomFightTest, TheEnemySeesATankStandingInViewAndFiresAtIt) {
    for (const Ref<EnemyBase>& later : gameplay->CurrentRooms()[1]->Enemies())
        EXPECT_FALSE(later->GetGameObject().ActiveSelf()) << "the next room's tanks wait until the camera gets there";

    bool seen = false;
    int firedAt = -1;
    for (int frame = 0; frame < 5 * 60 && firedAt < 0; ++frame) {
        RunFrames(1);
        // Sight is latched over all frames; an enemy that has lost the tank again by the time the
        // loop ends still counts as having seen it.
        for (const EnemyBase* enemy : LiveEnemies()) seen |= enemy->PlayerDetected() != PlayerDetectionType::None;
        // Setting firedAt ends the loop, so the bullets below are examined in the frame they first
        // appear, before they have flown far.
        if (EnemyBullets() > 0) firedAt = frame;
    }
    EXPECT_TRUE(seen);
    ASSERT_GE(firedAt, 0) << "no enemy bullet within 5 s";

    // The bullet heads for the tank.
    std::vector<Projectile*> bullets;
    FindObjectsOfType<Projectile>(bullets);
    const glm::vec3 tank = gameplay->CharacterObject()->GetTransform().Position();
    for (const Projectile* bullet : bullets) {
        // Both directions are flattened, so a difference in height between muzzle and tank does
        // not count towards the 10 degrees.
        const glm::vec3 toTank = Vec::FlatDirection(tank - bullet->GetTransform().Position());
        EXPECT_LT(Vec::Angle(toTank, Vec::FlatDirection(bullet->GetTransform().Forward())), 10.0f);
    }
}

TEST_F(FirstRoomFightTest, ShootingTheRoomsEnemiesDownOpensItsDoor) {
    const Door& door = *room->Door();
    glm::vec3 lastSeen = room->Enemies()[0]->GetTransform().Position();
    // Fire at every live enemy a few times a second, as a player dragging and releasing the stick would.
    for (int frame = 0; frame < 12 * 60 && !LiveEnemies().empty(); ++frame) {
        // Fetched anew in each frame, since the tank may have been destroyed in the last one.
        Character* character = gameplay->GetCharacter();
        ASSERT_NE(character, nullptr) << "the tank was destroyed first";
        for (const EnemyBase* enemy : LiveEnemies()) {
            // Recorded before the frame runs, so after the last kill it still holds the place
            // where that enemy was just before it died.
            lastSeen = enemy->GetTransform().Position();
            // Every 20th frame, so three shots a second at each enemy.
            if (frame % 20 == 0) character->Shoot(Vec::FlatDirection(lastSeen - character->GetCenterPoint()));
        }
        RunFrames(1);
    }
    ASSERT_TRUE(LiveEnemies().empty()) << "enemies still alive after 12 s";
    // Destroyed enemies stay in the room's list, so its size is the number of tanks that had to
    // fall.
    EXPECT_EQ(gameplay->TanksDestroyCount(), static_cast<int>(room->Enemies().size()));
    EXPECT_EQ(gameplay->TankDestroyDictionary().CountOf("EnemyPlain"), 1);
    // The radius leaves room for the coin being thrown some way from the wreck.
    EXPECT_TRUE(DropNear(lastSeen, 4.5f)) << "a coin where the enemy died";

    // A little over a second, enough for the room to be completed and the door to finish opening.
    RunFrames(70);
    EXPECT_TRUE(gameplay->CurrentRoomCompleted());
    // An open door's panels are shrunk to exactly zero, not moved away.
    for (const Ref<Transform>& panel : door.DoorTransforms()) EXPECT_EQ(panel->LocalScale(), glm::vec3(0.0f));
    EXPECT_TRUE(door.ArrowTransform()->GetGameObject().ActiveInHierarchy());
}

// There is no SetUp here: the level is the test parameter, so each test calls Start itself.
class ShippedLevelPlayTest : public LevelPlayTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedLevelPlayTest, EveryRoomsEnemiesPlayWithoutAnErrorWhileTheTankStandsInTheirRoom) {
    Start(GetParam());
    // The tank stands in each room in turn: the room's enemies wake, hunt, fire and lob shells at it.
    for (size_t i = 0; i < gameplay->CurrentRooms().size(); ++i) {
        SCOPED_TRACE("room " + std::to_string(i));
        // Armour is renewed on entering each room, to help the tank last through the level. It may
        // still be destroyed, hence the null checks here and below.
        if (Health* health =
                gameplay->CharacterObject() ? gameplay->CharacterObject()->GetComponent<Health>() : nullptr)
            health->EnableArmour();
        Room& current = *gameplay->CurrentRooms()[i].Get();
        // At the start of the room's band, whatever the room's depth.
        const glm::vec3 entry{0.0f, 0.0f, current.CameraBounds().CameraYBounds.x};
        if (GameObject* tank = gameplay->CharacterObject()) tank->GetTransform().SetPosition(entry);
        RunFrames(4 * 60);
        int awake = 0;
        // The Ref is tested first, so a destroyed enemy adds 0 instead of being dereferenced.
        for (const Ref<EnemyBase>& enemy : current.Enemies()) awake += enemy && enemy->GetGameObject().ActiveSelf();
        // Tanks already shot are counted in, so a room whose enemies have all died by now does not
        // fail.
        EXPECT_GT(awake + gameplay->TanksDestroyCount(), 0) << "the room's tanks woke when the tank came in";
    }
    // Checked once after all rooms; on failure the whole captured log is printed.
    EXPECT_EQ(log.Count("E: "), 0) << ::testing::PrintToString(log.Lines());
}

INSTANTIATE_TEST_SUITE_P(Campaign, ShippedLevelPlayTest, ::testing::ValuesIn(testing::CampaignLevels()));

}  // namespace
}  // namespace tank::game
