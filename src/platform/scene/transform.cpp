/*
 * Turns local position, rotation and scale into world values and back along the chain of parents.
 * Setters store local values, converting a world value through the parent first, and call Moved to
 * mark the subtree stale; a stale pose or matrix is worked out on its next read, parents before
 * children. Point conversions walk the chain on local values and use no cache. Reparenting passes
 * the object's ownership through SceneGraph, then restores the world pose from values read
 * beforehand.
 */
#include "platform/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/vector_rules.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_graph.h"

namespace tank {

Transform::Transform(GameObject& owner) { _gameObject = &owner; }

// Clearing a flag on a node first clears the same flag on its parent, so below a node with both
// flags set nothing is clean and the walk can end. A node with one flag set must still be walked,
// as a child may hold a clean value of the other kind.
void Transform::Moved() {
    if (_stale == kAllStale) return;  // so is everything below
    _stale = kAllStale;
    for (const auto& child : GetGameObject()._children) child->_transform.Moved();
}

void Transform::RefreshPose() const {
    if (_parent) {
        // The parent first, so that a clean node always has clean ancestors. The position is carried up the
        // chain one parent at a time, as it always was, rather than through the parent's cached pose.
        _parent->LossyScale();
        _worldPosition = _parent->TransformPoint(_localPosition);
        // The LossyScale call above refreshed all three world values of the parent, so its fields
        // are read directly.
        _worldRotation = _parent->_worldRotation * _localRotation;
        _lossyScale = _parent->_lossyScale * _localScale;
    } else {
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    // The matrix is cached apart from the pose, so its flag stays as it was.
    _stale &= static_cast<uint8_t>(~kPoseStale);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Putting a hull under its own turret walks from turret to hull, meets this object and leaves
    // the tree unchanged.
    for (Transform* at = parent; at; at = at->_parent)
        if (at == this) return;  // would make a cycle
    GameObject& object = GetGameObject();
    Scene* scene = object.GetScene();
    if (!scene) return;  // prototypes and objects being loaded are assembled by the loader
    // Read before the detach, while the old parents still give the world pose.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    std::unique_ptr<GameObject> owned = SceneGraph::Detach(object);
    if (parent) SceneGraph::AttachChild(std::move(owned), parent->GetGameObject());
    else SceneGraph::AttachRoot(std::move(owned), *scene);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of lossy scale 2 becomes a local scale of 3.
        const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
        _localScale = scale / parentScale;
        Moved();
    }
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject()._children.size()); }

Transform& Transform::GetChild(int index) const { return GetGameObject()._children.at(index)->GetTransform(); }

// An empty path gives this transform itself. At each level the first child of that name is taken
// for good: if it lacks the next name, a later sibling of the same name is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : at->GetGameObject()._children)
            if (child->Name() == name) {
                next = &child->GetTransform();
                break;
            }
        if (!next) return nullptr;
        at = next;
        // Without the npos test, npos + 1 would wrap to 0 and the last name would be looked up
        // again one level down.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

int Transform::SiblingIndex() const {
    const GameObject& object = GetGameObject();
    if (!_parent && !object.GetScene()) return -1;
    return static_cast<int>(object._siblingIndex);
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->_parent) at = at->_parent;
    return *at;
}

void Transform::SetLocalRotation(glm::quat rotation) {
    _localRotation = glm::normalize(rotation);
    Moved();
}

glm::vec3 Transform::LocalEulerAngles() const { return Vec::ToEuler(_localRotation); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    _localRotation = Vec::FromEuler(degrees);
    Moved();
}

void Transform::SetPosition(glm::vec3 position) {
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    Moved();
}

void Transform::SetRotation(glm::quat rotation) {
    rotation = glm::normalize(rotation);
    // World rotation is parent times local, so the parent's inverse goes on the left.
    _localRotation = _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation;
    Moved();
}

glm::vec3 Transform::EulerAngles() const { return Vec::ToEuler(Rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Vec::FromEuler(degrees)); }

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }

void Transform::SetForward(glm::vec3 direction) {
    if (Vec::IsZero(direction)) return;
    SetRotation(Vec::LookRotation(direction));
}

glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }

glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

glm::mat4 Transform::LocalToWorldMatrix() const {
    if (!(_stale & kMatrixStale)) return _localToWorld;
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    _localToWorld = _parent ? _parent->LocalToWorldMatrix() * local : local;
    _stale &= static_cast<uint8_t>(~kMatrixStale);
    return _localToWorld;
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(glm::vec3 localPoint) const {
    const glm::vec3 inParent = _localPosition + _localRotation * (_localScale * localPoint);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the root down, each level in reverse order: with local position 1,
// scale 2 and no rotation, 5 on an axis gives (5 - 1) / 2 = 2.
glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const {
    const glm::vec3 inParent = _parent ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    return (glm::inverse(_localRotation) * (inParent - _localPosition)) / _localScale;
}

glm::vec3 Transform::TransformDirection(glm::vec3 localDirection) const { return Rotation() * localDirection; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 worldDirection) const {
    return glm::inverse(Rotation()) * worldDirection;
}

void Transform::Translate(glm::vec3 delta, bool local) {
    SetPosition(Position() + (local ? TransformDirection(delta) : delta));
}

void Transform::Rotate(glm::vec3 eulerDegrees, bool local) {
    const glm::quat turn = Vec::FromEuler(eulerDegrees);
    // A turn multiplied on the right acts about the object's own axes, one on the left about the
    // world's.
    if (local) SetLocalRotation(_localRotation * turn);
    else SetRotation(turn * Rotation());
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    const glm::vec3 direction = worldPoint - Position();
    if (Vec::IsZero(direction)) return;
    SetRotation(Vec::LookRotation(direction, worldUp));
}

}  // namespace tank
