#pragma once
// A running game for enemy tests: a gameplay manager in play, an enemy manager, and rooms whose enemies
// and zones are written as JSON.
#include <nlohmann/json.hpp>

#include <string>

#include "game/enemies/enemy_base.h"
#include "game/enemies/enemy_manager.h"
#include "game/flow/gameplay_manager.h"
#include "game/level/room.h"
#include "platform/scene/game_object.h"
#include "support/scene_fixture.h"

namespace tank::testing {

class EnemyTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AddTemplate(
            "Coin",
            R"({"name": "Coin", "components": [{"type": "DropItem", "fields": {"_dropAnimation": "TestDropArc"}}]})");
        _gameplay = LoadOne(R"({"name": "Gameplay", "components": [
            {"type": "GameplayManager", "fields": {"_dropItemTemplate": "Coin"}}]})")
                        .GetComponent<game::GameplayManager>();
        _gameplay->SetGameInProgress(true);
        _gameplay->IsGamePausedAfterRoomChange = false;
        _enemies = &GameObject::Create("Enemies").AddComponent<game::EnemyManager>();
    }

    /// An enemy object: hit points, the decisions (`fields` override EnemyBase's) and `extra` components.
    static nlohmann::json EnemyJson(const std::string& name, glm::vec3 position, const nlohmann::json& fields = {},
                                    const nlohmann::json& extra = nlohmann::json::array()) {
        nlohmann::json components = {
            {{"type", "Health"}, {"fields", {{"_health", 1}}}},
            {{"type", "EnemyBase"}, {"fields", fields.is_object() ? fields : nlohmann::json::object()}}};
        for (const auto& component : extra) components.push_back(component);
        return {{"name", name},
                {"layer", "Enemy"},
                {"position", {position.x, position.y, position.z}},
                {"components", components}};
    }
    /// A box zone of `size` (x, z) centred at `centre`.
    static nlohmann::json ZoneJson(int zoneId, glm::vec3 centre, glm::vec2 size) {
        return {{"name", "Zone" + std::to_string(zoneId)},
                {"position", {centre.x, centre.y, centre.z}},
                {"components",
                 {{{"type", "EnemyMovementZone"},
                   {"fields", {{"_zoneId", zoneId}, {"_zoneType", "Box"}, {"_boxSize", {size.x, size.y}}}}}}}};
    }
    /// A room with `children` (enemies and zones), initialised and gathered by the enemy manager.
    game::Room& AddRoom(int roomId, const nlohmann::json& children) {
        const nlohmann::json room = {{"name", "Room" + std::to_string(roomId)},
                                     {"components", {{{"type", "Room"}, {"fields", {{"_roomId", roomId}}}}}},
                                     {"children", children}};
        game::Room& added = *LoadOne(room.dump()).GetComponent<game::Room>();
        added.Initialize();
        _enemies->UpdateCurrentEnemies();
        return added;
    }
    static game::EnemyBase& EnemyOf(const game::Room& room, size_t index) { return *room.Enemies().at(index).Get(); }

    game::GameplayManager* _gameplay = nullptr;
    game::EnemyManager* _enemies = nullptr;
};

}  // namespace tank::testing
