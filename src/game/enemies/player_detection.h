#pragma once
// How an enemy looks for the player's tank: a sphere query finds a collider near the enemy; if it belongs
// to the player, the enemy sees the player by plain proximity, by line of sight to one of three points of
// the tank, or by working out a one-bounce ricochet shot.
//
// A check writes the firing direction and the player's last seen position only when it finds the player;
// otherwise they keep the values of the last success.
#include <glm/vec3.hpp>

#include <span>

#include "game/enemies/ricochet_search.h"
#include "platform/scene/layers.h"

namespace tank {
class Collider;
}

namespace tank::game {

/// How the last check found the player.
enum class PlayerDetectionType { None = 0, Direct = 1, Partially = 2, ByRicochet = 3 };

/// The points of the player's tank that sight lines aim at, world metres.
struct PlayerSightPoints {
    /// The tank's position.
    glm::vec3 Center{0.0f};
    /// 0.75 m against the tank's right axis.
    glm::vec3 Left{0.0f};
    /// 0.75 m along the tank's right axis.
    glm::vec3 Right{0.0f};
};

/// The enemy's side of a check.
struct PlayerDetectionInput {
    /// The enemy's position, world metres.
    glm::vec3 Position{0.0f};
    /// Radius of the detection sphere around the enemy, metres.
    float PlayerDetectionRadius = 20.0f;
    /// Layers of the player's colliders; also what the end of a ricochet shot must meet.
    LayerMask PlayerDetectionMask;
    /// Layers that block sight, and that the first ray of a ricochet shot bounces on.
    LayerMask ObstacleMask;
    /// Layers the bounced sweep of a ricochet shot can hit.
    LayerMask PlayerRicochetCheckMask;
    /// Look for a ricochet shot instead of a line of sight.
    bool CanFindViaRicochet = false;
    /// See the player whenever it is inside the sphere; wins over CanFindViaRicochet.
    bool IgnoreObstaclesWhenSearchForPlayer = false;
};

class PlayerDetection {
public:
    /// The first collider on the detection mask within the detection sphere, or nullptr. Only the first
    /// slot of `playerCheckResult` is filled and looked at.
    static Collider* FindPlayerCollider(const PlayerDetectionInput& input, std::span<Collider*> playerCheckResult);
    /// Direct, aiming flat at the tank's position.
    static PlayerDetectionType ByProximity(const PlayerDetectionInput& input, const PlayerSightPoints& player,
                                           glm::vec3& playerLastPosition, glm::vec3& playerDirection);
    /// Direct when nothing on the obstacle mask blocks the line to the centre; else Partially to the left
    /// point, then to the right point; else None. Aims along the full 3D line.
    static PlayerDetectionType ByLineOfSight(const PlayerDetectionInput& input, const PlayerSightPoints& player,
                                             glm::vec3& playerLastPosition, glm::vec3& playerDirection);
    /// ByRicochet when a one-bounce shot meets the player, aiming along its first leg; the last position is
    /// where the shot meets the player. Else None.
    PlayerDetectionType ByRicochetShot(const PlayerDetectionInput& input, const PlayerSightPoints& player,
                                       glm::vec3& playerLastPosition, glm::vec3& playerDirection);
    /// The mode the input's flags select, for a player already found in the sphere.
    PlayerDetectionType Detect(const PlayerDetectionInput& input, const PlayerSightPoints& player,
                               glm::vec3& playerLastPosition, glm::vec3& playerDirection);

    /// The whole check: the sphere query, then `locate(collider, points)` tells whether the collider found is
    /// part of the player's tank (filling its sight points), then Detect.
    template <class Locate>
    PlayerDetectionType CheckPlayer(const PlayerDetectionInput& input, std::span<Collider*> playerCheckResult,
                                    Locate&& locate, glm::vec3& playerLastPosition, glm::vec3& playerDirection) {
        Collider* found = FindPlayerCollider(input, playerCheckResult);
        PlayerSightPoints player;
        if (!found || !locate(*found, player)) return PlayerDetectionType::None;
        return Detect(input, player, playerLastPosition, playerDirection);
    }

    /// The ricochet search, kept warm between checks.
    const RicochetSearch& Ricochet() const { return _ricochet; }

private:
    RicochetSearch _ricochet;
};

}  // namespace tank::game
