#pragma once
// Position, rotation and scale of a GameObject, relative to its parent; the hierarchy of objects.
//
// The world pose (position, rotation, lossy scale) and the local-to-world matrix are kept once worked out, and
// worked out again only after the object or an ancestor moved or changed parent: a change marks the subtree below
// it. A node whose caches are clean has clean ancestors, so marking stops at a node already marked. The values are
// worked out by the same arithmetic as before caching, so they are the same to the last bit.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>

#include "platform/scene/component.h"

namespace tank {

class Transform final : public Component {
public:
    Transform* Parent() const { return _parent; }
    /// Moves the object under `parent` (nullptr: to the root of its scene), keeping its world pose when asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    /// Child by name path ("Turret/Muzzle"), or nullptr.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    Transform& Root();

    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 position) {
        _localPosition = position;
        Moved();
    }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 scale) {
        _localScale = scale;
        Moved();
    }
    /// Local rotation as Euler angles in degrees, each in 0..360 (applied z, then x, then y).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const {
        if (_stale & kPoseStale) RefreshPose();
        return _worldPosition;
    }
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const {
        if (_stale & kPoseStale) RefreshPose();
        return _worldRotation;
    }
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);
    /// Product of the scales up the hierarchy (ignores rotation skew).
    glm::vec3 LossyScale() const {
        if (_stale & kPoseStale) RefreshPose();
        return _lossyScale;
    }

    glm::vec3 Forward() const;
    /// Turns the object so that its +z axis points along `direction` (ignored when zero).
    void SetForward(glm::vec3 direction);
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 localPoint) const;
    glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
    glm::vec3 TransformDirection(glm::vec3 localDirection) const;
    glm::vec3 InverseTransformDirection(glm::vec3 worldDirection) const;

    /// Moves by `delta` in world space, or in the object's own axes when `local`.
    void Translate(glm::vec3 delta, bool local = false);
    /// Turns by Euler angles in degrees about the object's own axes, or the world's when `!local`.
    void Rotate(glm::vec3 eulerDegrees, bool local = true);
    void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0.0f, 1.0f, 0.0f});

private:
    friend class GameObject;
    friend class SceneGraph;
    explicit Transform(GameObject& owner);
    Transform(const Transform&) = delete;

    static constexpr uint8_t kPoseStale = 1;
    static constexpr uint8_t kMatrixStale = 2;
    static constexpr uint8_t kAllStale = kPoseStale | kMatrixStale;

    /// The local values or the parent changed: the world values of this subtree are stale.
    void Moved();
    void RefreshPose() const;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    mutable uint8_t _stale = kAllStale;
    mutable glm::vec3 _worldPosition{0.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _lossyScale{1.0f};
    mutable glm::mat4 _localToWorld{1.0f};
};

}  // namespace tank
