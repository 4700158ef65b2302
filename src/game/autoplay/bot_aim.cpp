#include "game/autoplay/bot_aim.h"

#include <glm/geometric.hpp>

#include "game/enemies/ricochet_search.h"
#include "platform/core/vector_rules.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

namespace tank::game::autoplay {
namespace {

/// Longest lead, seconds: further ahead a guess at the path is worth little.
constexpr float kMostLeadSeconds = 2.0f;
/// Rounds of refining where bullet and target meet.
constexpr int kLeadRounds = 4;
/// Slower than this, metres per second, a target counts as standing still.
constexpr float kStandingSpeed = 0.2f;
/// Aim offsets across the line of fire, metres: the middle, then either side of a tank's 1.4 m hull.
constexpr float kAcross[] = {0.0f, 0.45f, -0.45f};
/// The sweep goes this far past the aim point, metres, to reach the tank's far side.
constexpr float kPastAim = 2.0f;

bool IsPartOf(const Collider* collider, const GameObject& target) {
    for (const Transform* at = collider ? &collider->GetTransform() : nullptr; at; at = at->Parent())
        if (at == &target.GetTransform()) return true;
    return false;
}

}  // namespace

glm::vec3 LeadPoint(glm::vec3 muzzle, glm::vec3 target, glm::vec3 velocity, float bulletSpeed) {
    velocity.y = 0.0f;
    if (bulletSpeed <= 0.0f || glm::length(velocity) < kStandingSpeed) return target;
    glm::vec3 meet = target;
    for (int round = 0; round < kLeadRounds; ++round) {
        const float flight = glm::distance(glm::vec2(meet.x, meet.z), glm::vec2(muzzle.x, muzzle.z)) / bulletSpeed;
        meet = target + velocity * std::min(flight, kMostLeadSeconds);
    }
    return meet;
}

std::optional<glm::vec3> FindStraightShot(const ShotQuery& query, const GameObject& target) {
    const LayerMask either = Layers::GetMask({"Obstacle", "Enemy"});
    glm::vec3 at = target.GetTransform().Position();
    at.y = query.Muzzle.y;
    const bool moving = glm::length(glm::vec3(query.TargetVelocity.x, 0.0f, query.TargetVelocity.z)) >= kStandingSpeed;
    const glm::vec3 meet = LeadPoint(query.Muzzle, at, query.TargetVelocity, query.BulletSpeed);
    const glm::vec3 line = Vec::FlatDirection(meet - query.Muzzle);
    if (Vec::IsZero(line)) return std::nullopt;
    const glm::vec3 across(-line.z, 0.0f, line.x);
    for (const float offset : kAcross) {
        const glm::vec3 aim = meet + across * offset;
        const glm::vec3 direction = Vec::FlatDirection(aim - query.Muzzle);
        const float distance = glm::distance(aim, query.Muzzle);
        RaycastHit hit;
        if (!Physics::SphereCast(query.Muzzle, query.BulletRadius, direction, distance + kPastAim, either, hit)) {
            // Nothing in the way of where the target is going to be.
            if (moving) return direction;
            continue;
        }
        if (IsPartOf(hit.HitCollider, target)) return direction;
        if (moving && hit.Distance >= distance) return direction;
    }
    return std::nullopt;
}

std::optional<glm::vec3> FindShot(const ShotQuery& query, const GameObject& target) {
    if (std::optional<glm::vec3> straight = FindStraightShot(query, target)) return straight;
    const LayerMask obstacles = Layers::GetMask({"Obstacle"});
    const LayerMask targets = Layers::GetMask({"Enemy"});
    const LayerMask either = Layers::GetMask({"Obstacle", "Enemy"});
    glm::vec3 at = target.GetTransform().Position();
    at.y = query.Muzzle.y;
    const glm::vec3 direction = Vec::FlatDirection(at - query.Muzzle);
    if (Vec::IsZero(direction)) return std::nullopt;
    RicochetSearch search;
    RicochetShot shot;
    const RicochetQuery ricochet{query.Muzzle, direction, obstacles, either, targets};
    if (search.Find(ricochet, shot) && IsPartOf(shot.Target, target)) return shot.Direction;
    return std::nullopt;
}

}  // namespace tank::game::autoplay
