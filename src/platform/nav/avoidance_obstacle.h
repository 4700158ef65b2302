#pragma once
// A box that avoidance controllers steer around: its footprint on the movement plane (the box's x and z
// extents, turned with the object) gives four edges.
#include <glm/glm.hpp>

#include <array>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace tank {

template <class T>
class TypeBuilder;

class AvoidanceObstacle final : public Component {
public:
    using Edge = std::pair<glm::vec3, glm::vec3>;

    ~AvoidanceObstacle() override;

    /// Full size along the object's axes before scaling, metres (only x and z matter).
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size) { _size = glm::abs(size); }
    /// The footprint grown by `margin` metres on every side, as edges in world space at elevation 0, ordered
    /// so that each edge's left-hand normal (-dz, dx) points into the box, as the avoidance query expects.
    std::array<Edge, 4> Edges(float margin) const;

    /// The obstacles currently enabled.
    static const std::vector<AvoidanceObstacle*>& All();

    static void Describe(TypeBuilder<AvoidanceObstacle>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 _size{1.0f};
};

}  // namespace tank
