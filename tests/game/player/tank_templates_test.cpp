// The shipped tank templates: wherever the turret points, every muzzle starts its bullet clear of the tank's
// own colliders, so that no shot is born touching the tank that fires it; and the player's tank, aimed any way
// and fired before its turret has caught up with the aim, never shoots itself.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/health.h"
#include "game/enemies/enemy_shooting.h"
#include "game/flow/gameplay_manager.h"
#include "game/flow/singleton.h"
#include "game/player/character.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_matrix.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace tank::game {
namespace {

const std::filesystem::path kAssets = TANK_TEST_ASSETS_DIR;

// The muzzles are borrowed from the tank's object, so a Weapon is of use only while that tank
// exists.
struct Weapon {
    std::vector<const Transform*> Muzzles;
    TemplateRef Bullet;
};

/// The weapon of a tank made from a template, or no muzzles for a template that is not an armed tank.
Weapon WeaponOf(const GameObject& tank) {
    // The player's list always has one entry, even if that pointer is null; the caller's null
    // check then reports it instead of skipping the tank.
    if (const Character* player = tank.GetComponent<Character>())
        return {{player->ProjectileSpawnPoint()}, player->ProjectileTemplate()};
    if (const EnemyShooting* enemy = tank.GetComponent<EnemyShooting>())
        return {enemy->Muzzles(), enemy->ProjectileTemplate()};
    return {};
}

// Radius of a sphere that holds the bullet however it is turned. A box gives its half diagonal, so
// half extents 3, 4 and 0 yield 5; other shapes give their own radius. A bullet without a collider
// yields 0, which the caller rejects.
float BulletRadius(const Template& bullet) {
    const Collider* collider = bullet.Prototype().GetComponent<Collider>();
    if (!collider) return 0.0f;
    const ColliderShape shape = collider->Shape();
    return shape.Type == ColliderShape::Kind::Box ? glm::length(shape.HalfExtents) : shape.Radius;
}

TEST(ShippedTankTemplatesTest, EveryMuzzleStartsItsBulletClearOfItsOwnTankWhereverTheTurretPoints) {
    Layers::Reset();
    ASSERT_TRUE(Layers::Load(kAssets / "layers.json"));
    Engine engine(Engine::Settings{kAssets, 7});
    TemplateLibrary templates(kAssets / "templates", kAssets / "data");
    int armedTanks = 0;
    for (const auto& file : std::filesystem::directory_iterator(kAssets / "templates")) {
        const std::string name = file.path().stem().string();
        Result<TemplateRef> loaded = templates.Get(name);
        ASSERT_TRUE(loaded) << loaded.Message();
        // Every tank is placed at the origin on top of the earlier ones. That does no harm, since
        // no frame is run and each muzzle is measured only against colliders of its own tank.
        GameObject& tank = Instantiate(**loaded, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        const Weapon weapon = WeaponOf(tank);
        if (weapon.Muzzles.empty()) continue;
        ++armedTanks;
        ASSERT_TRUE(weapon.Bullet) << name;
        const float radius = BulletRadius(*weapon.Bullet);
        // With a radius of zero the clearance check below would accept a muzzle right beside the
        // hull.
        ASSERT_GT(radius, 0.0f) << name;
        std::vector<Collider*> hull;
        tank.GetComponentsInChildren<Collider>(hull);
        for (const Transform* muzzle : weapon.Muzzles) {
            ASSERT_NE(muzzle, nullptr) << name;
            // The muzzle's direct parent is taken as the part that turns, so the muzzle swings
            // around with it.
            Transform& turret = *muzzle->Parent();
            const glm::quat rest = turret.LocalRotation();
            for (int degrees = 0; degrees < 360; degrees += 5) {
                // Each turn is applied to the rest rotation, not to the previous one, so no error
                // builds up over the 72 headings from 0 to 355 degrees. Multiplying from the left
                // turns about the vertical axis of the turret's parent, even if the turret rests
                // tilted.
                turret.SetLocalRotation(glm::angleAxis(glm::radians(float(degrees)), glm::vec3(0, 1, 0)) * rest);
                const glm::vec3 start = muzzle->Position();
                for (const Collider* collider : hull) {
                    if (collider->IsTrigger()) continue;
                    // The comparison is strict: a bullet of radius 0.2 starting exactly 0.2 from a
                    // collider already touches it and fails.
                    EXPECT_GT(glm::distance(collider->ClosestPoint(start), start), radius)
                        << name << ": muzzle " << muzzle->GetGameObject().Name() << " with the turret turned "
                        << degrees << " degrees";
                }
            }
            // The next muzzle may share this turret and reads its rest rotation anew; without the
            // reset it would start from 355 degrees.
            turret.SetLocalRotation(rest);
        }
    }
    // Unarmed templates are skipped silently, so this count keeps the test from passing with few
    // or no tanks measured.
    EXPECT_GE(armedTanks, 7) << "the player's tank and six kinds of enemy";
}

TEST(ShippedTankTemplatesTest, ThePlayersTankNeverShootsItselfHoweverFarTheAimSwingsBeforeTheShot) {
    Layers::Reset();
    CollisionMatrix::Reset();
    ASSERT_TRUE(Layers::Load(kAssets / "layers.json"));
    ASSERT_TRUE(CollisionMatrix::Load(kAssets / "layers.json"));
    Engine engine(Engine::Settings{kAssets, 7});
    const nlohmann::json scene = {
        {"objects",
         {{{"name", "Managers"},
           {"components", {{{"type", "GameplayManager"}, {"fields", {{"_characterTemplate", "PlayerTank"}}}}}}}}}};
    Result<LoadedObjects> loaded = SceneLoader::LoadJson(scene, "managers", TemplateLibrary::Current());
    ASSERT_TRUE(loaded) << loaded.Message();
    // Each root is moved into the active scene and then awakened; the manager is fetched through
    // Instance() only after that.
    for (auto& root : loaded->Roots)
        SceneGraph::Awaken(SceneGraph::AttachRoot(std::move(root), engine.Scenes().ActiveScene()));
    GameplayManager& gameplay = *GameplayManager::Instance();
    // Open ground, no walls: nothing can bounce a bullet back, so any hit is a self-hit.
    for (int aim = 0; aim < 360; aim += 10) {
        // 36 aims times three holding times make 108 rounds, each with its own level. At 60 frames
        // a second the aim is held for about 0.02, 0.1 or 0.2 seconds, so the shot leaves at
        // different stages of the turret's swing.
        for (int heldFrames : {1, 6, 12}) {
            gameplay.InitializeLevel(nullptr);
            gameplay.SetGameInProgress(true);
            Character& tank = *gameplay.GetCharacter();
            // Held as a Ref because it is read again long after the shot; the final check tests it
            // first, and a Health that is gone counts as a self-hit.
            const Ref<Health> health(tank.GetGameObject().GetComponent<Health>());
            engine.RunFrame(1.0f / 60.0f);
            const float radians = glm::radians(float(aim));
            for (int frame = 0; frame < heldFrames; ++frame) {
                // Aim 0 points along +z and aim 90 along +x, with full input strength.
                tank.TurretLookAt({std::sin(radians), 0.0f, std::cos(radians)}, 1.0f);
                engine.RunFrame(1.0f / 60.0f);
            }
            // The shot is given a zero vector, so the aim under test comes only from the
            // TurretLookAt calls above.
            tank.Shoot(glm::vec3(0.0f));
            // Twenty frames give the bullet a third of a second to reach the tank before its
            // health is read.
            for (int frame = 0; frame < 20; ++frame) engine.RunFrame(1.0f / 60.0f);
            EXPECT_TRUE(health && health->CurrentHealth() > 0)
                << "aim " << aim << " degrees off the hull, fired after " << heldFrames << " frames";
            gameplay.DeinitializeLevel();
            engine.RunFrame(1.0f / 60.0f);
        }
    }
}

}  // namespace
}  // namespace tank::game
