// Rooms: play order by id, what Initialize finds and shuts, completion when the last enemy is gone opening
// the door, the door closing behind the player, and the recolouring of enemy models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/game_sounds.h"
#include "game/level/door.h"
#include "game/level/room.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/sound_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// The dark grey of tracks that every listed part is painted.
constexpr Color kTrackGrey{0.042f, 0.042f, 0.042f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

/// An enemy tank named `name` with a model root of `parts` children, each with two white material slots;
/// the child 6 (when there is one) has a child of its own.
std::string EnemyJson(const std::string& name, int parts = 7) {
    // Both slots of each part start white, so a painted slot stands out from the ones left alone.
    // The inner child reuses the same text.
    const std::string material = R"({"type": "MeshRenderer", "fields": {"_mesh": "Box",
        "_materials": [{"color": [1, 1, 1]}, {"color": [1, 1, 1]}]}})";
    std::string children;
    for (int i = 0; i < parts; ++i) {
        if (i) children += ", ";
        children += R"({"name": "Part)" + std::to_string(i) + R"(", "components": [)" + material + "]";
        // The component list is already closed here, and the line after this one adds the closing
        // brace of the part itself. With two parts the loop never gets here, so such a model has
        // no inner child.
        if (i == 6) children += R"(, "children": [{"name": "Inner", "components": [)" + material + "]}]";
        children += "}";
    }
    // EnemyBase is what makes the room count this object: the crate in a later test has Health
    // alone and is left out.
    return R"({"name": ")" + name + R"(", "components": [{"type": "Health", "fields": {"_health": 1}},
        {"type": "EnemyBase"}], "children": [{"name": "Model", "children": [)" +
           children + "]}]}";
}

/// A room with `enemies` (JSON objects) and, when `withDoor`, a door of two panels and an arrow.
std::string RoomJson(const std::string& name, int id, const std::vector<std::string>& enemies, bool withDoor) {
    std::string children;
    // Each enemy, and the door after them, ends in a comma because the camera point below always
    // closes the list. An empty enemy list therefore still gives valid JSON.
    for (const std::string& enemy : enemies) children += enemy + ", ";
    // References are paths that begin with the room's own name, so they must change together with
    // the object names. The panels start at scale 0, the open size, so a full-size panel proves
    // that code shut the door. Only PanelA carries a block with a collider.
    if (withDoor)
        children += R"({"name": "Door", "components": [{"type": "Door", "fields": {
            "_doorTransforms": [")" +
                    name + R"(/Door/PanelA", ")" + name + R"(/Door/PanelB"],
            "_arrowTransform": ")" +
                    name + R"(/Door/Arrow"}}],
            "children": [{"name": "PanelA", "scale": [0, 0, 0], "children": [{"name": "Block",
                "components": [{"type": "BoxCollider"}]}]}, {"name": "PanelB", "scale": [0, 0, 0]},
                         {"name": "Arrow"}]}, )";
    children += R"({"name": "CameraPoint", "position": [0, 22, -16]})";
    return R"({"name": ")" + name + R"(", "components": [{"type": "Room", "fields": {"_roomId": )" +
           std::to_string(id) + R"(, "_cameraBounds": {"CameraPoint": ")" + name +
           R"(/CameraPoint", "CameraYBounds": [-10, 10]}}}], "children": [)" + children + "]}";
}

class RoomTest : public testing::SceneFixture {
protected:
    // Initialize is called here by hand, so the door of the returned room is already forced shut
    // and no frame has run yet.
    Room& MakeRoom(const std::vector<std::string>& enemies, bool withDoor = true) {
        Room& room = *LoadOne(RoomJson("Room", 0, enemies, withDoor)).GetComponent<Room>();
        room.Initialize();
        return room;
    }
    // Reads the x scale alone, where 1 is shut and 0 is open. The room must have a door, as the
    // pointer is not checked.
    static float PanelScale(const Room& room, int panel) {
        return room.Door()->DoorTransforms().at(panel)->LocalScale().x;
    }
    // Asks panel 0 because only that one has a Block child. The collider is read apart from the
    // scale, since a panel that is still shrinking has to go on blocking.
    static bool PanelBlocks(const Room& room) {
        return room.Door()->DoorTransforms().at(0)->Find("Block")->GetGameObject().GetComponent<Collider>()->Enabled();
    }
    static bool ArrowActive(const Room& room) { return room.Door()->ArrowTransform()->GetGameObject().ActiveSelf(); }
    // The path starts below the enemy, as in "Model/Part6/Inner". Nothing on the way is checked
    // for null, so ask only for parts the model really has.
    static Color PartColor(GameObject& enemy, const std::string& path, int slot) {
        return enemy.GetTransform()
            .Find(path)
            ->GetGameObject()
            .GetComponent<MeshRenderer>()
            ->DrawnMaterial(slot)
            .BaseColor;
    }
};

TEST_F(RoomTest, RoomsArePlayedInAscendingIdAndEqualIdsKeepTheirFoundOrder) {
    // The ids are loaded as 3, 1, 2, 1, so the order has to change, and the two rooms of id 1 show
    // whether the sort is stable.
    const std::vector<GameObject*> roots =
        Load(R"({"objects": [)" + RoomJson("Three", 3, {}, false) + ", " + RoomJson("OneA", 1, {}, false) + ", " +
             RoomJson("Two", 2, {}, false) + ", " + RoomJson("OneB", 1, {}, false) + "]}");
    std::vector<Room*> rooms;
    for (GameObject* root : roots) rooms.push_back(root->GetComponent<Room>());
    Room::SortByRoomId(rooms);
    std::vector<std::string> names;
    for (Room* room : rooms) names.push_back(room->GetGameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"OneA", "OneB", "Two", "Three"}));
}

TEST_F(RoomTest, InitializeFindsTheEnemiesAndTheDoorAndShutsTheDoorAtOnce) {
    Room& room = MakeRoom({EnemyJson("Enemy_A"), EnemyJson("Enemy_B")});
    EXPECT_EQ(room.Enemies().size(), 2u);
    ASSERT_NE(room.Door(), nullptr);
    // The panels were written with scale 0 and no frame has run, so a 1 here means Initialize set
    // the size directly instead of starting a tween.
    EXPECT_EQ(PanelScale(room, 0), 1.0f);
    EXPECT_EQ(PanelScale(room, 1), 1.0f);
    EXPECT_FALSE(ArrowActive(room));
    EXPECT_TRUE(PanelBlocks(room));
    EXPECT_FALSE(room.AllEnemiesDestroyed());
    EXPECT_EQ(room.CameraBounds().CameraYBounds, glm::vec2(-10.0f, 10.0f));
    ASSERT_NE(room.CameraBounds().CameraPoint.Get(), nullptr);
    EXPECT_EQ(room.CameraBounds().CameraPoint->Position(), glm::vec3(0.0f, 22.0f, -16.0f));
}

TEST_F(RoomTest, InactiveEnemiesAndDoorsAreNotPartOfTheRoom) {
    std::string hiddenEnemy = EnemyJson("Enemy_Hidden");
    // Position 1 is just behind the opening brace, so the flag becomes the first member of the
    // enemy object.
    hiddenEnemy.insert(1, R"("active": false, )");
    Room& room = MakeRoom({EnemyJson("Enemy_A"), hiddenEnemy});
    EXPECT_EQ(room.Enemies().size(), 1u);
}

TEST_F(RoomTest, TheRoomCountsAsClearedOnlyOnceItsLastEnemyIsGoneAndThenItsDoorOpens) {
    Room& room = MakeRoom({EnemyJson("Enemy_A"), EnemyJson("Enemy_B")});
    Destroy(room.Enemies()[0]->GetGameObject());
    RunFrames(1);
    EXPECT_FALSE(room.AllEnemiesDestroyed());
    EXPECT_EQ(room.Enemies().size(), 2u) << "destroyed entries stay in the list, empty";
    // Index 1 still means the second enemy, because the entry of the first one was emptied and not
    // erased.
    Destroy(room.Enemies()[1]->GetGameObject());
    RunFrames(1);
    ASSERT_TRUE(room.AllEnemiesDestroyed());

    room.HideDoor(false);
    EXPECT_TRUE(ArrowActive(room)) << "the arrow shows at once, without waiting for the panels";
    // Three frames are 0.05 s, far short of the 0.5 s a panel takes to shrink, so something of the
    // door must still be visible.
    RunFrames(3);
    EXPECT_GT(PanelScale(room, 0) + PanelScale(room, 1), 0.0f) << "the panels shrink over time";
    EXPECT_TRUE(PanelBlocks(room)) << "a shrinking panel still blocks";
    // With the three frames above this makes 65, about 1.08 s, just over the 1 s that the longest
    // delay and the shrinking need together.
    RunFrames(62);  // 0.5 s of delay at most plus 0.5 s of shrinking
    EXPECT_EQ(PanelScale(room, 0), 0.0f);
    EXPECT_EQ(PanelScale(room, 1), 0.0f);
    EXPECT_FALSE(PanelBlocks(room)) << "the tank may pass an open door";
}

TEST_F(RoomTest, TheDoorClosesBehindThePlayerWithinSevenTenthsOfASecond) {
    Room& room = MakeRoom({});
    // Forcing skips both delay and tween: the two checks below hold without a single frame in
    // between.
    room.HideDoor(true);
    ASSERT_EQ(PanelScale(room, 0), 0.0f);
    ASSERT_FALSE(PanelBlocks(room));
    room.ShowDoor(false);
    EXPECT_FALSE(ArrowActive(room));
    // The longest delay and the growing take 0.7 s, which is 42 frames, and one more frame covers
    // the first step.
    RunFrames(43);  // 0.2 s of delay at most plus 0.5 s of growing, and the first tween step
    EXPECT_EQ(PanelScale(room, 0), 1.0f);
    EXPECT_EQ(PanelScale(room, 1), 1.0f);
    EXPECT_TRUE(PanelBlocks(room)) << "the way back is sealed";
}

TEST_F(RoomTest, TheDoorSoundsOnceWhenItsPanelsStartToMoveAndNeverWhenForcedOrAlreadyThere) {
    auto recording = std::make_unique<testing::RecordingAudioBackend>();
    // The reference is taken before the pointer is moved. Moving hands over ownership but leaves
    // the backend where it is, so the list stays readable while the sound manager keeps it.
    const std::vector<testing::RecordingAudioBackend::Call>& calls = recording->Calls;
    // This has to come before MakeRoom. A sound from the forced shutting in Initialize would then
    // be recorded too and push the first expected count from 1 to 2.
    SoundManager::Initialise(std::move(recording));
    Room& room = MakeRoom({});
    // SoundsAfter is a running total, not a count for the step. Opening gives 1 and opening again
    // stays at 1, closing gives 2, the forced opening adds nothing, and only the last closing
    // brings it to 3.
    struct Step {
        bool Open;
        bool Force;
        size_t SoundsAfter;
    };
    // Initialize forced the door shut.
    for (const Step& step : {Step{true, false, 1}, Step{true, false, 1}, Step{false, false, 2}, Step{false, false, 2},
                             Step{true, true, 2}, Step{true, false, 2}, Step{false, false, 3}}) {
        if (step.Open) room.HideDoor(step.Force);
        else room.ShowDoor(step.Force);
        // The count is read before any frame runs, so the sound has to come from the call itself.
        // A late sound during the frames below would upset the next step's total.
        EXPECT_EQ(calls.size(), step.SoundsAfter);
        // 70 frames are about 1.17 s, longer than the slowest opening of 1 s, so the next step
        // starts from a door at rest.
        RunFrames(70);  // every panel has arrived
    }
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().Clip, game::GameSounds::kDoor);
}

TEST_F(RoomTest, OpeningWhileTheDoorStillClosesStartsFromWhereThePanelsAre) {
    Room& room = MakeRoom({});
    room.HideDoor(true);
    room.ShowDoor(false);
    // The delay before closing is at most 0.2 s, so after 0.5 s each panel has been growing for at
    // least 0.3 s.
    RunFrames(30);  // half a second: every panel has started growing
    const float reached = PanelScale(room, 0);
    ASSERT_GT(reached, 0.0f);
    room.HideDoor(false);
    RunFrames(1);
    // Equality is allowed because the panel may still be waiting out its opening delay, in which
    // case it must simply stand still.
    EXPECT_LE(PanelScale(room, 0), reached) << "no jump back to full size, and no more growing";
    RunFrames(65);
    EXPECT_EQ(PanelScale(room, 0), 0.0f);
}

TEST_F(RoomTest, ARoomWithoutEnemiesIsClearedAndARoomWithoutADoorIgnoresDoorCalls) {
    // A crate with hit points can be shot to pieces, but it is no enemy holding the room.
    Room& room = MakeRoom({R"({"name": "Crate", "components": [{"type": "Health"}]})"}, false);
    // Health alone does not make an enemy, so the crate must not keep the room from counting as
    // cleared.
    EXPECT_TRUE(room.Enemies().empty());
    EXPECT_TRUE(room.AllEnemiesDestroyed());
    EXPECT_EQ(room.Door(), nullptr);
    // Both the tweened and the forced path are called without a door. The test passes if they
    // return and the frames after them run.
    room.ShowDoor(false);
    room.HideDoor(true);
    RunFrames(2);
}

// Slots that are not listed must stay white. The inner part has to be the last entry of its row,
// since the test looks for it only there, and no list may be empty.
struct PaintCase {
    const char* Name;
    std::vector<std::pair<std::string, int>> Black;  // part path below the enemy, material slot
};

TEST_F(RoomTest, EnemiesArePaintedBlackOnThePartsTheFirstMatchingNameRuleLists) {
    // The endings " (2)" and "_01" show that a rule needs only part of the name. The row that
    // contains two rule names gets the Aggressive parts although Ballistic stands first in it, so
    // the order of the rules decides. Turret contains none of the other names and is still
    // painted, on Part0 slot 1 and Part1 slot 0.
    const PaintCase cases[] = {
        {"Enemy_Aggressive", {{"Model/Part0", 1}, {"Model/Part3", 0}}},
        {"Enemy_Ballistic (2)", {{"Model/Part2", 1}, {"Model/Part6", 0}, {"Model/Part6/Inner", 0}}},
        {"Enemy_Boss_01", {{"Model/Part1", 0}, {"Model/Part4", 0}}},
        {"Enemy_ThreeBullets", {{"Model/Part0", 1}, {"Model/Part5", 0}}},
        {"RandomMovementEnemy", {{"Model/Part0", 0}}},
        {"Enemy_Ballistic_Enemy_Aggressive", {{"Model/Part0", 1}, {"Model/Part3", 0}}},
        {"Turret", {{"Model/Part0", 1}, {"Model/Part1", 0}}},
    };
    std::vector<std::string> enemies;
    for (const PaintCase& row : cases) enemies.push_back(EnemyJson(row.Name));
    Room& room = MakeRoom(enemies);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        // Rows and enemies are matched by index, so this relies on the room listing its enemies in
        // the order they were written.
        GameObject& enemy = room.Enemies()[i]->GetGameObject();
        for (int part = 0; part < 7; ++part)
            for (int slot = 0; slot < 2; ++slot) {
                const std::string path = "Model/Part" + std::to_string(part);
                const bool listed = std::find(cases[i].Black.begin(), cases[i].Black.end(),
                                              std::pair<std::string, int>{path, slot}) != cases[i].Black.end();
                // All 14 slots of the seven parts are compared, so paint on a wrong slot fails as
                // surely as missing paint. For the boss, Part1 slot 0 is grey while its slot 1
                // stays white.
                EXPECT_EQ(PartColor(enemy, path, slot), listed ? kTrackGrey : kWhite) << path << " slot " << slot;
            }
        const bool innerListed = cases[i].Black.back().first == "Model/Part6/Inner";
        EXPECT_EQ(PartColor(enemy, "Model/Part6/Inner", 0), innerListed ? kTrackGrey : kWhite);
    }
}

TEST_F(RoomTest, AModelMissingAListedPartIsPaintedWhereItCanBe) {
    // Two parts give only Part0 and Part1, while the boss rule also lists Part4. Initialize has to
    // get past the missing part.
    Room& room = MakeRoom({EnemyJson("Enemy_Boss_01", 2)});
    GameObject& enemy = room.Enemies()[0]->GetGameObject();
    EXPECT_EQ(PartColor(enemy, "Model/Part1", 0), kTrackGrey);
    // The paint meant for the missing part must not land on another one instead.
    EXPECT_EQ(PartColor(enemy, "Model/Part0", 0), kWhite);
}

}  // namespace
}  // namespace tank::game
