/*
 * Runs the steps that CheckPlayer chains together. FindPlayerCollider makes a cheap sphere query,
 * and once the caller has confirmed the collider as the player's, Detect picks exactly one of
 * three ways to see it. Each way returns its type and writes the last position and the aim only on
 * success; only the ricochet way uses state, the search object kept between checks.
 */
#include "game/enemies/player_detection.h"

#include "platform/core/vector_rules.h"
#include "platform/physics/physics.h"

namespace tank::game {

Collider* PlayerDetection::FindPlayerCollider(const PlayerDetectionInput& input,
                                              std::span<Collider*> playerCheckResult) {
    // Taking the first slot of an empty span would be undefined behaviour.
    if (playerCheckResult.empty()) return nullptr;
    // With a single slot, whatever collider the query reports first decides the check: if the
    // caller does not accept it, no second one is tried.
    const int found = Physics::OverlapSphere(input.Position, input.PlayerDetectionRadius, input.PlayerDetectionMask,
                                             playerCheckResult.first(1));
    return found > 0 ? playerCheckResult[0] : nullptr;
}

PlayerDetectionType PlayerDetection::ByProximity(const PlayerDetectionInput& input, const PlayerSightPoints& player,
                                                 glm::vec3& playerLastPosition, glm::vec3& playerDirection) {
    playerLastPosition = player.Center;
    playerDirection = Vec::FlatDirection(player.Center - input.Position);
    return PlayerDetectionType::Direct;
}

PlayerDetectionType PlayerDetection::ByLineOfSight(const PlayerDetectionInput& input, const PlayerSightPoints& player,
                                                   glm::vec3& playerLastPosition, glm::vec3& playerDirection) {
    // The order is the ranking, as the first clear line wins. With the centre blocked and both
    // sides clear, the result is Partially, aimed at the left point.
    const struct {
        glm::vec3 Point;
        PlayerDetectionType Type;
    } sights[] = {{player.Center, PlayerDetectionType::Direct},
                  {player.Left, PlayerDetectionType::Partially},
                  {player.Right, PlayerDetectionType::Partially}};
    for (const auto& sight : sights) {
        RaycastHit hit;
        // A hit means an obstacle stands between the two points; what was hit does not matter.
        if (Physics::Linecast(input.Position, sight.Point, input.ObstacleMask, hit)) continue;
        playerLastPosition = sight.Point;
        playerDirection = Vec::NormalizeOrZero(sight.Point - input.Position);
        return sight.Type;
    }
    return PlayerDetectionType::None;
}

PlayerDetectionType PlayerDetection::ByRicochetShot(const PlayerDetectionInput& input, const PlayerSightPoints& player,
                                                    glm::vec3& playerLastPosition, glm::vec3& playerDirection) {
    // The base direction is flattened because RicochetBound can narrow the search only for rays
    // that stay in one horizontal plane.
    const RicochetQuery query{input.Position, Vec::FlatDirection(player.Center - input.Position), input.ObstacleMask,
                              input.PlayerRicochetCheckMask, input.PlayerDetectionMask};
    RicochetShot shot;
    if (!_ricochet.Find(query, shot)) return PlayerDetectionType::None;
    playerLastPosition = shot.Point;
    playerDirection = shot.Direction;
    return PlayerDetectionType::ByRicochet;
}

PlayerDetectionType PlayerDetection::Detect(const PlayerDetectionInput& input, const PlayerSightPoints& player,
                                            glm::vec3& playerLastPosition, glm::vec3& playerDirection) {
    if (input.IgnoreObstaclesWhenSearchForPlayer)
        return ByProximity(input, player, playerLastPosition, playerDirection);
    // There is no fallback to line of sight: without a bounce shot the result is None, even with
    // the player in plain view.
    if (input.CanFindViaRicochet) return ByRicochetShot(input, player, playerLastPosition, playerDirection);
    return ByLineOfSight(input, player, playerLastPosition, playerDirection);
}

}  // namespace tank::game
