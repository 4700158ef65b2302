// The lobbed shell: the aim mark fixes the player's spot when aiming starts and fills over the aiming
// time; the shell falls onto that spot and the blast hurts every collider with hit points inside it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>

#include "game/combat/health.h"
#include "game/enemies/enemy_shooting_ballistic.h"
#include "game/enemies/enemy_shooting_fixture.h"
#include "platform/feedback/feedback_player.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace tank::game {
namespace {

using Kind = FeedbackEntry::Kind;

// Aim 0.5 s, a 0.25 s pause, a 0.25 s fall: the blast lands 1 s after the shot.
constexpr const char* kMortarFields = R"("_damage": 1, "_damageMask": ["Player"], "_damageRadius": 2,
    "_aimTime": 0.5, "_aimBody": "Enemy/Aim", "_aimFillTransform": "Enemy/Aim/Fill",
    "_delayBeforeShotAndProjectileInstantiation": 0.25, "_ballistucProjectileTemplate": "Shell",
    "_projectileFlyDuration": 0.25, "_minMaxReloadingTime": [3, 3])";

class EnemyShootingBallisticTest : public testing::EnemyShootingFixture {
protected:
    // The shell template is registered before any mortar is made, as the weapon refers to it by
    // name. The particle handler notes where the impact feedback plays, which gives the tests the
    // landing point.
    void SetUp() override {
        EnemyShootingFixture::SetUp();
        AddTemplate("Shell", R"({"name": "Shell"})");
        FeedbackPlayer::SetHandler(Kind::Particles, [this](const FeedbackEntry&, glm::vec3 position, GameObject&) {
            impacts.push_back(position);
        });
    }

    /// A mortar enemy at the origin; `withImpact` false leaves its impact feedback out.
    GameObject& MakeMortar(bool withImpact = true) {
        // The impact path is appended as one more field, hence its leading comma; without it the
        // weapon has no impact feedback set at all.
        return MakeEnemy(
            "EnemyShootingBallistic",
            std::string(kMortarFields) + (withImpact ? R"(, "_onProjectileDestroyFeedback": "Enemy/Impact")" : ""));
    }

    /// Something with `hitPoints` on the "Player" layer made of small spheres at `offsets` from `position`.
    Health& MakeTarget(glm::vec3 position, std::initializer_list<glm::vec3> offsets, int hitPoints = 3) {
        // Health sits on the parent and the colliders on its children, so a hit on a part has to
        // find its way up to the parent. _destroyOnDeath is off so the target can still be read
        // after the blast.
        std::string children;
        for (glm::vec3 offset : offsets)
            children += std::string(children.empty() ? "" : ", ") +
                        R"({"name": "Part", "layer": "Player", "position": [)" + Vec3(offset) +
                        R"(], "components": [{"type": "SphereCollider", "fields": {"_radius": 0.1}}]})";
        GameObject& target =
            LoadOne(R"({"name": "Target", "layer": "Player", "position": [)" + Vec3(position) +
                    R"(], "components": [{"type": "Health", "fields": {"_health": )" + std::to_string(hitPoints) +
                    R"(, "_destroyOnDeath": false}}], "children": [)" + children + "]}");
        return *target.GetComponent<Health>();
    }

    std::vector<glm::vec3> impacts;
};

TEST_F(EnemyShootingBallisticTest, TheAimMarkIsHiddenAndScaledToTheDamageRadiusWhenMade) {
    GameObject& enemy = MakeMortar();
    GameObject& aim = enemy.GetTransform().Find("Aim")->GetGameObject();
    EXPECT_FALSE(aim.ActiveSelf());
    // The scale equals _damageRadius, 2, and is already set before any shot.
    EXPECT_EQ(aim.GetTransform().LocalScale(), glm::vec3(2.0f));
}

TEST_F(EnemyShootingBallisticTest, TheShellLandsWhereThePlayerStoodWhenAimingBegan) {
    // The tank has a collider, hit points and the Player layer, so the blast could hurt it; full
    // health at the end then shows that it was out of reach.
    Character& tank = StartPlayWithTank(R"({"name": "Tank", "layer": "Player", "components": [
        {"type": "Character"}, {"type": "SphereCollider", "fields": {"_radius": 0.5}},
        {"type": "Health", "fields": {"_health": 3, "_destroyOnDeath": false}}]})");
    const glm::vec3 spot(4.0f, 0.0f, 6.0f);
    tank.GetTransform().SetPosition(spot);
    GameObject& enemy = MakeMortar();
    auto& weapon = *enemy.GetComponent<EnemyShootingBallistic>();
    Transform& aim = *enemy.GetTransform().Find("Aim");
    Transform& fill = *aim.Find("Fill");
    // The mark lies 0.01 above the player's spot, and the shell lands at that same raised point.
    const glm::vec3 target = spot + glm::vec3(0.0f, 0.01f, 0.0f);

    // The direction points away from the player at (4, 0, 6), so a right landing spot shows that
    // the weapon aims by the player's position and not by this argument.
    weapon.Shoot(glm::vec3(-1.0f, 0.0f, 0.0f));
    // The range (3, 3) leaves one possible draw, which makes the random reload time predictable.
    EXPECT_NEAR(weapon.ReloadingTimer(), 3.0f, 1e-5f);
    EXPECT_EQ(aim.Parent(), nullptr) << "the mark is left in the world while aiming";
    EXPECT_TRUE(aim.GetGameObject().ActiveSelf());
    EXPECT_NEAR(glm::distance(aim.Position(), target), 0.0f, 1e-4f);

    // The player drives off; the mark stays.
    tank.GetTransform().SetPosition(spot + glm::vec3(10.0f, 0.0f, 0.0f));
    // Half of the 0.5 s aiming time, so the fill stands near 0.5; the tolerance covers the frames
    // not landing exactly on 0.25 s.
    RunFor(0.25f);
    EXPECT_NEAR(fill.LocalScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(glm::distance(aim.Position(), target), 0.0f, 1e-4f);

    // Aiming ends at 0.5 s and the pause at 0.75 s, so the shell is about 0.1 s into its 0.25 s
    // fall: already made, still above the spot.
    RunFor(0.6f);  // 0.85 s: falling
    GameObject* shell = FindByName("Shell");
    ASSERT_NE(shell, nullptr);
    EXPECT_NEAR(shell->GetTransform().Position().x, target.x, 1e-4f);
    EXPECT_GT(shell->GetTransform().Position().y, target.y);
    EXPECT_LT(shell->GetTransform().Position().y, target.y + 30.0f);
    EXPECT_FALSE(aim.GetGameObject().ActiveSelf());
    EXPECT_EQ(aim.Parent(), &enemy.GetTransform()) << "the mark goes back to the shooter once the shell is out";

    // This brings the time to 1.15 s, past the landing at 1 s, so the shell must be gone and one
    // impact recorded.
    RunFor(0.3f);
    EXPECT_EQ(FindByName("Shell"), nullptr);
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_NEAR(glm::distance(impacts[0], target), 0.0f, 1e-4f);
    // The tank is 10 m from the spot, far beyond the blast, so the shell did not follow it.
    EXPECT_EQ(tank.GetGameObject().GetComponent<Health>()->CurrentHealth(), 3) << "the player moved away";
}

TEST_F(EnemyShootingBallisticTest, TheBlastHurtsEachColliderWithinNineTenthsOfTheRadiusOnce) {
    StartPlay();
    // The weapon reads the player's position when Shoot is called, so the player has to be placed
    // first.
    GameplayManager::Instance()->CharacterObject()->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
    const glm::vec3 spot(0.0f, 0.01f, 10.0f);
    // The blast reaches 1.8 m: spheres of 0.1 m touch it up to 1.9 m from the spot.
    Health& near = MakeTarget(spot, {glm::vec3(1.5f, 0.0f, 0.0f)});
    // Each sphere's near side is 0.9 m from the spot, well inside 1.8 m. Two colliders on one
    // Health cost it two points, 3 down to 1.
    Health& twice = MakeTarget(spot, {glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.0f, 0.0f, -1.0f)});
    // The near side is at 1.9 m: inside the full damage radius of 2 but outside nine tenths of it,
    // which is what sets the two apart.
    Health& outside = MakeTarget(spot, {glm::vec3(-2.0f, 0.0f, 0.0f)});
    auto& weapon = *MakeMortar().GetComponent<EnemyShootingBallistic>();
    // A zero direction is accepted, since the shell goes to the player's spot regardless.
    weapon.Shoot(glm::vec3(0.0f));
    RunFor(1.2f);
    EXPECT_EQ(near.CurrentHealth(), 2);
    EXPECT_EQ(twice.CurrentHealth(), 1) << "one hit per collider";
    EXPECT_EQ(outside.CurrentHealth(), 3);
}

TEST_F(EnemyShootingBallisticTest, TheBlastLandsWithoutAnImpactFeedback) {
    StartPlay();
    GameplayManager::Instance()->CharacterObject()->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
    Health& target = MakeTarget(glm::vec3(0.0f, 0.0f, 10.0f), {glm::vec3(0.0f)});
    // Damage must not depend on the feedback: with no impact set, the target still loses its point
    // and nothing is recorded.
    MakeMortar(false).GetComponent<EnemyShootingBallistic>()->Shoot(glm::vec3(0.0f));
    RunFor(1.2f);
    EXPECT_EQ(target.CurrentHealth(), 2);
    EXPECT_TRUE(impacts.empty());
}

TEST_F(EnemyShootingBallisticTest, TheAimMarkGoesWithTheShooterEvenWhileAiming) {
    StartPlay();
    GameObject& enemy = MakeMortar();
    // Taken while the mark is still a child of the enemy, because Find would no longer reach it
    // once aiming has detached it. The reference doesn't keep the object alive and turns false
    // when it is destroyed.
    Ref<GameObject> aim(enemy.GetTransform().Find("Aim")->GetGameObject());
    enemy.GetComponent<EnemyShootingBallistic>()->Shoot(glm::vec3(0.0f));
    RunFrames(2);
    // The test needs this state: were the mark still a child, it would go with its parent anyway
    // and prove nothing about the weapon's own clean-up.
    ASSERT_EQ(aim->GetTransform().Parent(), nullptr);
    Destroy(enemy);
    RunFrames(2);
    EXPECT_FALSE(aim);
}

}  // namespace
}  // namespace tank::game
