// The scene queries of PhysicsWorld: casts walk Bullet's broadphase and test the colliders they meet
// exactly; overlaps test the broadphase's candidates against each collider's shape.
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"

namespace tank {

/// Walks the broadphase leaves along the ray and tests the colliders in them exactly; the nearest wins,
/// the lower serial on a tie, so the answer does not depend on the tree's layout.
struct PhysicsWorld::CastQuery : btBroadphaseRayCallback {
    // Held for PoseOf and the collider slots; the query only reads it and lives on the stack of
    // one Cast call.
    const PhysicsWorld& World;
    LayerMask Mask;
    bool Triggers;
    glm::vec3 From;
    glm::vec3 Direction;
    float MaxDistance;
    float Radius;
    // Null until something is hit; Distance and Normal mean nothing before that.
    const ColliderRecord* Best = nullptr;
    float Distance = 0.0f;
    glm::vec3 Normal{0.0f};

    CastQuery(const PhysicsWorld& world, LayerMask mask, bool triggers, glm::vec3 from, glm::vec3 direction,
              float maxDistance, float radius)
        : World(world),
          Mask(mask),
          Triggers(triggers),
          From(from),
          Direction(direction),
          MaxDistance(maxDistance),
          Radius(radius) {
        for (int i = 0; i < 3; ++i) {
            // A zero component would divide to infinity, and infinity times zero in the box test
            // gives NaN, so a huge finite value stands in. For direction (0, -1, 0) the signs come
            // out 0, 1, 0, telling Bullet which box corner the ray meets first on each axis.
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // Distances along the ray equal lambda only because the direction is a unit vector; a
        // longer one would cut the walk at the wrong place.
        m_lambda_max = maxDistance;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!Accepts(object, Mask, Triggers)) return true;
        const auto* entry = static_cast<const Entry*>(object->getUserPointer());
        if (entry->Type == Entry::Kind::Collider) {
            Consider(*static_cast<const ColliderRecord*>(entry));
        } else {
            // The filter ran once on the body's own object, so its colliders are not filtered one
            // by one here. Children holds slots in _colliders, not pointers.
            for (int child : static_cast<const BodyRecord*>(entry)->Children) Consider(*World._colliders[child]);
        }
        return true;
    }

    // Casts in the collider's own axes. Turning and shifting keep lengths, so the distance found
    // there compares directly with those of other colliders. Once there is a best hit, its
    // distance becomes the limit for the next cast.
    void Consider(const ColliderRecord& record) {
        const ShapePose pose = World.PoseOf(record);
        const glm::quat toLocal = glm::inverse(pose.Rotation);
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        if (!record.Geometry.Cast(toLocal * (From - pose.Position), toLocal * Direction, Best ? Distance : MaxDistance,
                                  Radius, distance, normal))
            return;
        // If serial 12 is met first at distance 3 and serial 5 then also reports 3, serial 5
        // replaces it; in the other order serial 5 stays.
        if (Best && (distance > Distance || (distance == Distance && record.Owner->Serial() > Best->Owner->Serial())))
            return;
        Best = &record;
        Distance = distance;
        Normal = pose.Rotation * normal;
    }
};

bool PhysicsWorld::Cast(glm::vec3 from, glm::vec3 direction, float maxDistance, float radius, LayerMask mask,
                        bool triggers, RaycastHit& hit) {
    CastQuery query(*this, mask, triggers, from, direction, maxDistance, radius);
    const btVector3 reach(radius, radius, radius);
    // Widens the boxes by the radius on each side, so a sphere that only grazes a collider still
    // reaches its leaf. With radius 0 this is a plain ray.
    _broadphase->rayTest(ToBullet(from), ToBullet(from + direction * maxDistance), query, -reach, reach);
    // On a miss `hit` is left as the caller passed it.
    if (!query.Best) return false;
    hit.Normal = glm::normalize(query.Normal);
    // A sphere touches the surface one radius from its centre, against the normal.
    hit.Point = from + direction * query.Distance - hit.Normal * radius;
    // How far the centre travelled, not how far the contact point is: radius 0.5 stopping after 4
    // along +x against normal (-1, 0, 0) gives Distance 4 but a Point 4.5 along.
    hit.Distance = query.Distance;
    hit.HitCollider = query.Best->Owner;
    return true;
}

int PhysicsWorld::OverlapSphere(glm::vec3 centre, float radius, LayerMask mask, bool triggers,
                                std::span<Collider*> out) {
    // Only what the mask takes is kept: in a crowd most of the box holds other things.
    struct Gather : btBroadphaseAabbCallback {
        std::vector<const btCollisionObject*>& Found;
        LayerMask Mask;
        bool Triggers;
        Gather(std::vector<const btCollisionObject*>& found, LayerMask mask, bool triggers)
            : Found(found), Mask(mask), Triggers(triggers) {}
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (Accepts(object, Mask, Triggers)) Found.push_back(object);
            return true;
        }
    };
    // These buffers belong to the world, so two overlap queries must not run at once.
    _candidates.clear();
    _found.clear();
    Gather gather(_candidates, mask, triggers);
    // The box around the sphere also takes in its corners, so candidates still need the exact test
    // below.
    _broadphase->aabbTest(ToBullet(centre - glm::vec3(radius)), ToBullet(centre + glm::vec3(radius)), gather);

    auto consider = [&](const ColliderRecord& record) {
        const glm::vec3 local = PoseOf(record).ToLocal(centre);
        const glm::vec3 nearest = record.Geometry.ClosestPoint(local);
        // Compares squares to spare a root; touching counts, as with an offset of (3, 4, 0) and
        // radius 5: 25 <= 25.
        if (glm::dot(nearest - local, nearest - local) <= radius * radius) _found.push_back(record.Owner);
    };
    for (const btCollisionObject* object : _candidates) {
        const auto* entry = static_cast<const Entry*>(object->getUserPointer());
        if (entry->Type == Entry::Kind::Collider) {
            consider(*static_cast<const ColliderRecord*>(entry));
        } else {
            // A body is a single candidate, yet each of its colliders within reach is reported
            // separately.
            for (int child : static_cast<const BodyRecord*>(entry)->Children) consider(*_colliders[child]);
        }
    }
    // Sorting before the cut makes the kept set independent of broadphase order: serials 9, 4, 7
    // with room for two give 4, 7. The returned count is what was written, not what was found.
    std::sort(_found.begin(), _found.end(),
              [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
    const size_t count = std::min(out.size(), _found.size());
    std::copy_n(_found.begin(), count, out.begin());
    return static_cast<int>(count);
}

void PhysicsWorld::ForEachCollider(
    const std::function<void(const Collider&, const ColliderShape&, const ShapePose&)>& visit) const {
    // Skips slots left empty for reuse. `visit` must not register colliders, since growing the
    // vector would break this loop.
    for (const auto& slot : _colliders)
        if (slot) visit(*slot->Owner, slot->Geometry, PoseOf(*slot));
}

}  // namespace tank
