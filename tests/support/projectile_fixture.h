#pragma once
// Bullets, walls and a player's tank in a tiny physics scene, with play running. The tank is made by the
// gameplay manager from a template so that ending player bullets finds its magazine.
#include <string>

#include "game/combat/projectile.h"
#include "game/flow/gameplay_manager.h"
#include "game/player/character.h"
#include "platform/scene/game_object.h"
#include "support/scene_fixture.h"

namespace tank::testing {

class ProjectileFixture : public SceneFixture {
protected:
    static constexpr int kBulletLayer = ShippedLayers::kBullet;

    /// A player's tank far from the action, made through the gameplay manager; play is running.
    game::Character& StartPlay() {
        game::Character& tank = StartPlayWithTank(
            R"({"name": "Tank", "components": [{"type": "Character", "fields": {"_maxBulletsCount": 3}}]})");
        tank.GetTransform().SetPosition({0.0f, 0.0f, -500.0f});
        return tank;
    }
    /// Play with the tank object `tankJson` (a template: references are paths from its root), at the origin.
    game::Character& StartPlayWithTank(const std::string& tankJson) {
        // Loaded templates are kept by name: each tank gets a name of its own.
        const std::string name = "Tank" + std::to_string(_tanksMade++);
        AddTemplate(name, tankJson);
        GameObject& manager = LoadOne(
            R"({"name": "Gameplay", "components": [{"type": "GameplayManager", "fields": {"_characterTemplate": ")" +
            name + R"("}}]})");
        game::GameplayManager& gameplay = *manager.GetComponent<game::GameplayManager>();
        gameplay.InitializeLevel(nullptr);
        gameplay.SetGameInProgress(true);
        return *gameplay.GetCharacter();
    }

    /// A bullet at `position` (not fired yet); `fields` add to or override its Projectile's.
    game::Projectile& MakeBullet(glm::vec3 position, const std::string& fields = "") {
        GameObject& bullet = LoadOne(R"({"name": "Bullet", "layer": "Bullet", "position": [)" + Vec3(position) +
                                     R"(], "components": [
            {"type": "Rigidbody", "fields": {"_isKinematic": true, "_useGravity": false}},
            {"type": "SphereCollider", "fields": {"_radius": 0.2, "_isTrigger": true}},
            {"type": "Projectile", "fields": {"_speed": 10, "_checkSnappingRadius": 0,
              "_hitMask": ["Obstacle", "Player", "Enemy", "Bullet"], "_obstacleMask": ["Obstacle"])" +
                                     (fields.empty() ? "" : ", " + fields) + "}}]}");
        return *bullet.GetComponent<game::Projectile>();
    }

    /// A solid box on the "Obstacle" layer.
    GameObject& MakeWall(glm::vec3 position, glm::vec3 size) {
        return LoadOne(R"({"name": "Wall", "layer": "Obstacle", "position": [)" + Vec3(position) +
                       R"(], "components": [{"type": "BoxCollider", "fields": {"_size": [)" + Vec3(size) + "]}}]}");
    }

    static std::string Vec3(glm::vec3 v) {
        return std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z);
    }

private:
    int _tanksMade = 0;
};

}  // namespace tank::testing
