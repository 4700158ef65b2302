#pragma once
// Presents a box collider to local avoidance as an obstacle: its height and its size and centre in the
// collider's own axes. On enabling it sizes the object's AvoidanceObstacle to the box, so tanks' avoidance
// steers round what the collider blocks.
#include <glm/vec2.hpp>

#include "platform/physics/box_collider.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank::game {

class RVOBoxColliderObstacle : public Component {
public:
    /// Kept up to date outside play as well.
    virtual bool ExecuteInEditor() const { return true; }
    /// Size and centre are in the collider's own axes.
    virtual bool LocalCoordinates() const { return true; }
    /// The obstacle may move with its object.
    virtual bool StaticObstacle() const { return false; }
    /// The box's height, metres; 0 without a box.
    virtual float Height() const;

    /// Same as Height(), metres.
    float height() const { return Height(); }
    /// The box's size reduced to x and y, metres.
    glm::vec2 size() const;
    /// The box's centre reduced to x and y, metres.
    glm::vec2 center() const;

    void OnEnable() override;

    static void Describe(TypeBuilder<RVOBoxColliderObstacle>& type);

private:
    Ref<BoxCollider> _boxCollider;
};

}  // namespace tank::game
