/*
 * Converts vectors, rotations and poses both ways by copying components, with no change of axes or
 * units.
 */
#pragma once
// Conversions between the engine's glm types and Bullet's. Internal to the physics module.
#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/collider_shape.h"

namespace tank {

inline btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
// Bullet's constructor takes w last while glm's takes it first, so the order differs between this
// function and its inverse; swapping them silently gives a wrong rotation.
inline btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(glm::vec3 position, glm::quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline ShapePose ToPose(const btTransform& transform) {
    return {ToGlm(transform.getOrigin()), ToGlm(transform.getRotation())};
}

}  // namespace tank
