#include "game/autoplay/bot_aim.h"

#include "game/enemies/ricochet_search.h"
#include "platform/core/vector_rules.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

namespace tank::game::autoplay {
namespace {

bool IsPartOf(const Collider* collider, const GameObject& target) {
    for (const Transform* at = collider ? &collider->GetTransform() : nullptr; at; at = at->Parent())
        if (at == &target.GetTransform()) return true;
    return false;
}

}  // namespace

std::optional<glm::vec3> FindShot(glm::vec3 muzzle, float bulletRadius, const GameObject& target) {
    const LayerMask obstacles = Layers::GetMask({"Obstacle"});
    const LayerMask targets = Layers::GetMask({"Enemy"});
    const LayerMask either = Layers::GetMask({"Obstacle", "Enemy"});
    glm::vec3 aimAt = target.GetTransform().Position();
    aimAt.y = muzzle.y;
    const glm::vec3 direction = Vec::FlatDirection(aimAt - muzzle);
    if (Vec::IsZero(direction)) return std::nullopt;
    RaycastHit hit;
    if (Physics::SphereCast(muzzle, bulletRadius, direction, glm::distance(aimAt, muzzle) + 2.0f, either, hit) &&
        IsPartOf(hit.HitCollider, target))
        return direction;
    RicochetSearch search;
    RicochetShot shot;
    const RicochetQuery query{muzzle, direction, obstacles, either, targets};
    if (search.Find(query, shot) && IsPartOf(shot.Target, target)) return shot.Direction;
    return std::nullopt;
}

}  // namespace tank::game::autoplay
