#pragma once
// An axis-aligned box in the object's space (it turns with the object).
#include "platform/physics/collider.h"

namespace tank {

class BoxCollider final : public Collider {
public:
    /// Full size along each of the object's axes before scaling, metres.
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size);

    static void Describe(TypeBuilder<BoxCollider>& type);

protected:
    ColliderShape LocalShape() const override;
    // Also joins and leaves LiveList<BoxCollider>, from which navigation gathers its obstacles.
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 _size{1.0f};
};

}  // namespace tank
