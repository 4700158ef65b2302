#pragma once
// A sphere; a non-uniform scale uses its largest axis.
#include "platform/physics/collider.h"

namespace tank {

class SphereCollider final : public Collider {
public:
    /// Radius before scaling, metres.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    static void Describe(TypeBuilder<SphereCollider>& type);

protected:
    ColliderShape LocalShape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace tank
