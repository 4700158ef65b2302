#pragma once
// Base of the box, sphere and capsule colliders. A collider on an object with a Rigidbody moves with that
// body; without one it is static and follows its transform (pushed to the physics world before each step).
// Solid colliders block; triggers only report overlaps (OnTriggerEnter/Stay/Exit on every component of
// the objects involved). The object's Layer decides what it meets (see CollisionMatrix).
#include <glm/glm.hpp>

#include <cstdint>

#include "platform/physics/collider_shape.h"
#include "platform/scene/component.h"

namespace tank {

class Rigidbody;
template <class T>
class TypeBuilder;

class Collider : public Component {
public:
    ~Collider() override;

    /// Offset of the shape from the object's origin, in the object's axes, metres.
    glm::vec3 Centre() const { return _centre; }
    void SetCentre(glm::vec3 centre);
    /// A trigger reports overlaps and blocks nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    /// The body that moves this collider (a Rigidbody on the same object), or nullptr when static.
    Rigidbody* AttachedRigidbody() const;
    /// The shape with the object's current scale applied.
    ColliderShape Shape() const;
    /// Where the shape is as the physics world sees it (its transform's pose while not registered).
    ShapePose WorldPose() const;
    /// The point of the collider nearest to `point`, world space; `point` itself when inside.
    glm::vec3 ClosestPoint(glm::vec3 point) const;
    /// Creation order of colliders: query results and trigger events are ordered by it.
    uint64_t Serial() const { return _serial; }

    static void Describe(TypeBuilder<Collider>& type);

protected:
    Collider();
    Collider(const Collider& other);

    /// The shape in the object's unscaled space.
    virtual ColliderShape LocalShape() const = 0;
    /// Subclasses call this after changing their size so that the physics world rebuilds the shape.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

private:
    friend class PhysicsWorld;

    glm::vec3 _centre{0.0f};
    bool _isTrigger = false;
    uint64_t _serial;
    int _worldSlot = -1;  // index in the physics world's collider table while registered
};

}  // namespace tank
