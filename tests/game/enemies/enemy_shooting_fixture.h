#pragma once
// An enemy weapon on a bare enemy object (turret with a muzzle, two side muzzles, an aim mark, an impact effect), bullets
// that stand still where they were fired, and play running with the player's tank far away.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/combat/projectile.h"
#include "platform/scene/world.h"
#include "support/projectile_fixture.h"

namespace tank::testing {

class EnemyShootingFixture : public ProjectileFixture {
protected:
    void SetUp() override {
        ProjectileFixture::SetUp();
        AddTemplate("StillBullet", R"({"name": "StillBullet", "layer": "Bullet", "components": [
            {"type": "Rigidbody", "fields": {"_isKinematic": true, "_useGravity": false}},
            {"type": "SphereCollider", "fields": {"_radius": 0.1, "_isTrigger": true}},
            {"type": "Projectile", "fields": {"_speed": 0, "_checkSnappingRadius": 0}}]})");
    }

    /// An enemy at the origin whose `type` weapon has the turret and muzzle set; `fields` add to them.
    GameObject& MakeEnemy(const std::string& type, const std::string& fields = "") {
        return LoadOne(R"({"name": "Enemy", "components": [{"type": ")" + type + R"(", "fields": {
              "_projectileTemplate": "StillBullet", "_turretTransform": "Enemy/Turret",
              "_projectileSpawnPoint": "Enemy/Turret/Muzzle")" +
                       (fields.empty() ? "" : ", " + fields) + R"(}}],
            "children": [
              {"name": "Turret", "children": [{"name": "Muzzle", "position": [0, 0.5, 1]}]},
              {"name": "Left", "position": [-1, 0.5, 0.5]},
              {"name": "Right", "position": [1, 0.5, 0.5]},
              {"name": "Aim", "children": [{"name": "Fill"}]},
              {"name": "Impact", "components": [{"type": "FeedbackPlayer",
                "fields": {"_feedbacks": [{"Kind": "Particles", "Effect": "Blast"}]}}]}]})");
    }

    static Transform& Turret(GameObject& enemy) { return *enemy.GetTransform().Find("Turret"); }

    /// Every live bullet.
    static std::vector<game::Projectile*> Bullets() {
        std::vector<game::Projectile*> bullets;
        FindObjectsOfType<game::Projectile>(bullets);
        return bullets;
    }
    /// Bullets that were not there at the previous call, in no particular order.
    std::vector<game::Projectile*> NewBullets() {
        std::vector<game::Projectile*> fresh;
        for (game::Projectile* bullet : Bullets()) {
            const bool seen = std::any_of(_seen.begin(), _seen.end(),
                                          [&](const Ref<game::Projectile>& known) { return known.Get() == bullet; });
            if (seen) continue;
            _seen.emplace_back(bullet);
            fresh.push_back(bullet);
        }
        return fresh;
    }

    /// Frames of 1/60 s covering `seconds`.
    void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }

private:
    std::vector<Ref<game::Projectile>> _seen;
};

}  // namespace tank::testing
