#pragma once
// A capsule along one of the object's axes: a cylinder with a half sphere on each end.
#include "platform/physics/collider.h"

namespace tank {

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    /// Radius of the caps and the cylinder before scaling, metres.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// Full length including both caps before scaling, metres (never less than twice the radius).
    float Height() const { return _height; }
    void SetHeight(float height);
    Direction Axis() const { return _direction; }
    void SetAxis(Direction direction);

    static void Describe(TypeBuilder<CapsuleCollider>& type);

protected:
    ColliderShape LocalShape() const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    Direction _direction = Direction::Y;
};

}  // namespace tank
