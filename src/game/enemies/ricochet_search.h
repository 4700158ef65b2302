#pragma once
// The one-bounce shot search of enemies: turning away from the player in steps of 0.1 degrees, the first
// direction whose ray bounces off an obstacle and whose bounced sphere sweep then meets the player.
//
// FindPlain tries every turn with the physics queries (up to 3580 rays and as many sweeps). Find gives the
// same answer bit for bit: it first bounds the level seen from above (RicochetBound) and runs the queries
// only for the turns the bound cannot rule out, in the same order.
#include "game/enemies/ricochet_bound.h"
#include "game/enemies/ricochet_query.h"

namespace tank::game {

class RicochetSearch {
public:
    /// The physics queries of one direction: the ray, its bounce and the sweep. True when the sweep meets a
    /// collider whose object is on the detection mask; `shot` is written only then.
    static bool TryDirection(const RicochetQuery& query, glm::vec3 direction, RicochetShot& shot);
    /// Every turn, +a before -a, with the physics queries; the reference answer.
    static bool FindPlain(const RicochetQuery& query, RicochetShot& shot);

    /// The answer of FindPlain, running the physics queries only for the turns the bound leaves open.
    bool Find(const RicochetQuery& query, RicochetShot& shot);
    /// Directions whose physics queries the last Find ran.
    int ExactTries() const { return _exactTries; }
    /// The bound the last Find worked from.
    const RicochetBound& Bound() const { return _bound; }

private:
    RicochetBound _bound;
    int _exactTries = 0;
};

}  // namespace tank::game
