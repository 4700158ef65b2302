#pragma once
// The shipped game scene with its in-game views, in level 1 from level select: clicks on widgets by object path,
// key presses, and the two ends of a level (every enemy destroyed, or the player's tank).
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "game/combat/health.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_scene_fixture.h"
#include "game/flow/gameplay_manager.h"
#include "game/flow/ui_manager.h"
#include "game/level/room.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_system.h"

namespace tank::testing {

class GameUiTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_NE(engine->Scenes().LoadScene("SampleScene"), nullptr);
        RunFrames(2);
        levels = game::GameManager::Instance();
        levels->LoadLevel(0);
        RunFrames(45);
        gameplay = game::GameplayManager::Instance();
        views = game::UIManager::Instance();
        ASSERT_NE(gameplay->GetCharacter(), nullptr);
    }

    /// The object at `path` ("Canvas/WinView/Claim") in the game scene, or nullptr.
    static GameObject* Find(std::string_view path) { return ui::UiSystem::FindByPath(path); }
    /// True when the object at `path` is active in the hierarchy.
    static bool Showing(std::string_view path) {
        const GameObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }

    /// Presses and releases the left button over the widget at `path`, then lets a frame pass.
    void Click(std::string_view path) {
        const std::optional<glm::vec2> at = ui::UiSystem::PointerPositionOf(path);
        ASSERT_TRUE(at) << path << " is not on the screen";
        ClickAt(*at);
    }
    void ClickAt(glm::vec2 at) {
        const int64_t frame = NextFrame();
        Script.At(frame, VectorEvent(InputEvent::Type::PointerMove, at));
        Script.At(frame, ButtonEvent(PointerButton::Left, true));
        Script.At(frame + 1, ButtonEvent(PointerButton::Left, false));
        RunFrames(3);
    }
    void PressKey(Key key) {
        const int64_t frame = NextFrame();
        Script.At(frame, KeyEvent(key, true));
        Script.At(frame + 1, KeyEvent(key, false));
        RunFrames(3);
    }
    void PressPad(GamepadButton button) {
        const int64_t frame = NextFrame();
        Script.At(frame, PadEvent(button, true));
        Script.At(frame + 1, PadEvent(button, false));
        RunFrames(3);
    }
    /// The first touch, on the open 3D view away from every widget: play starts.
    void StartPlay() { ClickAt({640.0f, 120.0f}); }

    /// Destroys the enemies of every room, driving the tank into each next room, until the level is won.
    void WinLevel() {
        const std::vector<Ref<game::Room>> rooms = gameplay->CurrentRooms();
        for (const Ref<game::Room>& room : rooms) {
            if (!room) continue;
            if (GameObject* tank = gameplay->CharacterObject())
                tank->GetTransform().SetPosition(room->GetTransform().Position());
            RunFrames(10);
            for (const Ref<game::EnemyBase>& enemy : room->Enemies())
                if (game::Health* health = enemy ? enemy->GetGameObject().GetComponent<game::Health>() : nullptr)
                    health->Damage({0.0f, 0.0f, 1.0f}, 1000);
            RunFrames(3);
        }
    }
    /// Destroys the player's tank.
    void LoseTank() {
        game::Health* health = gameplay->CharacterObject()->GetComponent<game::Health>();
        ASSERT_NE(health, nullptr);
        health->Damage({0.0f, 0.0f, 1.0f}, 1000);
        RunFrames(3);
    }

    game::GameManager* levels = nullptr;
    game::GameplayManager* gameplay = nullptr;
    game::UIManager* views = nullptr;
};

}  // namespace tank::testing
