/*
 * Looks for the smallest turn whose shot reaches the detection layers after one bounce. Both
 * searches put each candidate through the same ray-and-sweep test and stop at the first success,
 * so order decides the answer. The faster one builds its bound first, then skips the turns it
 * closes.
 */
#include "game/enemies/ricochet_search.h"

#include "platform/core/vector_rules.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

namespace tank::game {

bool RicochetSearch::TryDirection(const RicochetQuery& query, glm::vec3 direction, RicochetShot& shot) {
    RaycastHit hit;
    if (!Physics::Raycast(query.Origin, direction, RicochetPattern::kRayLength, query.ObstacleMask, hit)) return false;
    const glm::vec3 bounced = Vec::Reflect(direction, hit.Normal);
    RaycastHit sweep;
    // The sweep starts one radius along the bounce: a head-on hit at z = 5 starts it at z = 4.8,
    // so the sphere just touches the wall.
    if (!Physics::SphereCast(hit.Point + bounced * RicochetPattern::kSweepRadius, RicochetPattern::kSweepRadius,
                             bounced, RicochetPattern::kSweepLength, query.RicochetCheckMask, sweep))
        return false;
    // Whatever the sweep hits decides: a collider on another layer fails this direction, with no
    // second bounce.
    if (!query.PlayerDetectionMask.Contains(sweep.HitCollider->GetGameObject().Layer())) return false;
    shot = {direction, sweep.Point, sweep.HitCollider};
    return true;
}

bool RicochetSearch::FindPlain(const RicochetQuery& query, RicochetShot& shot) {
    for (const float turn : RicochetPattern::Degrees()) {
        if (TryDirection(query, RicochetPattern::Turn(query.Base, turn), shot)) return true;
        if (TryDirection(query, RicochetPattern::Turn(query.Base, -turn), shot)) return true;
    }
    return false;
}

bool RicochetSearch::Find(const RicochetQuery& query, RicochetShot& shot) {
    // The bound must be built from this query before IsOpen is asked.
    _bound.Build(query);
    _exactTries = 0;
    const std::span<const float> turns = RicochetPattern::Degrees();
    for (int index = 0; index < RicochetPattern::kCount; ++index) {
        if (_bound.IsOpen(index, true)) {
            ++_exactTries;
            if (TryDirection(query, RicochetPattern::Turn(query.Base, turns[index]), shot)) return true;
        }
        // Turn 0 is the same direction both ways: its second try cannot answer differently.
        if (index > 0 && _bound.IsOpen(index, false)) {
            ++_exactTries;
            if (TryDirection(query, RicochetPattern::Turn(query.Base, -turns[index]), shot)) return true;
        }
    }
    return false;
}

}  // namespace tank::game
