#pragma once
// The geometry of one collider with its object's scale applied: what Bullet is given, and what
// closest-point tests and debug outlines use. Shape space has the collider's centre at its origin
// and the object's axes.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace tank {

/// Where a shape's space sits in the world.
struct ShapePose {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    glm::vec3 ToWorld(glm::vec3 local) const { return Position + Rotation * local; }
    glm::vec3 ToLocal(glm::vec3 world) const { return glm::inverse(Rotation) * (world - Position); }
};

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind Type = Kind::Box;
    /// Offset of the shape from its object's origin, in the object's axes, metres.
    glm::vec3 Centre{0.0f};
    /// Box only: half the size along each axis, metres.
    glm::vec3 HalfExtents{0.5f};
    /// Sphere and capsule, metres.
    float Radius = 0.5f;
    /// Capsule only: half the distance between the centres of its two caps, metres.
    float HalfSegment = 0.5f;
    /// Capsule only: the axis it lies along (0 x, 1 y, 2 z).
    int Axis = 1;

    /// The same shape on an object scaled by `scale` (a capsule takes the larger of its cross-axis scales).
    ColliderShape Scaled(glm::vec3 scale) const;
    /// Point of the solid shape nearest to `point`, both in shape space; the point itself when inside.
    glm::vec3 ClosestPoint(glm::vec3 point) const;
    /// Where a ray (or, with `inflate` > 0, a sphere of that radius) travelling from `origin` along the unit
    /// `direction` first meets the shape, all in shape space. False when it misses within maxDistance, or
    /// when it starts inside the shape (a sphere: overlapping it). `normal` is unit and faces the ray.
    bool Cast(glm::vec3 origin, glm::vec3 direction, float maxDistance, float inflate, float& distance,
              glm::vec3& normal) const;
    /// Half size of the box around the shape in shape space, metres.
    glm::vec3 BoundsHalfSize() const;
    /// Calls `line` with the segments of a wireframe outline, in shape space.
    void Outline(const std::function<void(glm::vec3, glm::vec3)>& line) const;
};

}  // namespace tank
