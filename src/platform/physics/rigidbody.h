#pragma once
// Makes its object a simulated body. Dynamic bodies are moved by the physics world (their transform is
// written back after every step); kinematic bodies are moved by game code (MovePosition/MoveRotation or
// their transform) and push dynamic bodies without being pushed. The solid colliders on the same object
// are the body's shape; its triggers ride along with it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>

#include "platform/scene/component.h"

namespace tank {

template <class T>
class TypeBuilder;

class Rigidbody final : public Component {
public:
    /// World axes the body may not move along or turn about; flags combine with |.
    enum class Freeze : uint32_t {
        None = 0,
        PositionX = 1,
        PositionY = 2,
        PositionZ = 4,
        RotationX = 8,
        RotationY = 16,
        RotationZ = 32,
        Position = 7,
        Rotation = 56,
        All = 63,
    };

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    /// Kilograms (at least 0.001).
    float Mass() const { return _mass; }
    void SetMass(float kilograms);
    /// Linear drag, 1/s: each step keeps 1 / (1 + drag * step) of the velocity.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    /// Angular drag, 1/s, applied like Drag to the angular velocity.
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    Freeze Constraints() const { return _constraints; }
    /// Takes effect at once; releasing an axis lets the body move or turn on it from the next step.
    void SetConstraints(Freeze constraints);

    /// World velocity, m/s.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    /// World angular velocity, rad/s.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 velocity);
    /// Adds a force (newtons, world space, through the centre) that acts during the next step only.
    void AddForce(glm::vec3 force);
    /// Adds a torque (newton metres, world space) that acts during the next step only.
    void AddTorque(glm::vec3 torque);

    /// Pose of the body as the physics world has it (the transform's while not simulated).
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// Moves the body to `position` during the next step: a kinematic body sweeps there (raising
    /// triggers and pushing dynamic bodies), a dynamic one is placed there.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    static void Describe(TypeBuilder<Rigidbody>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

private:
    friend class PhysicsWorld;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    Freeze _constraints = Freeze::None;

    // Held here while the body is not in the world; the world reads them when the body joins.
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    // What the next step applies.
    glm::vec3 _force{0.0f};
    glm::vec3 _torque{0.0f};
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;
    int _worldSlot = -1;  // index in the physics world's body table while registered
};

constexpr Rigidbody::Freeze operator|(Rigidbody::Freeze a, Rigidbody::Freeze b) {
    return static_cast<Rigidbody::Freeze>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr Rigidbody::Freeze operator&(Rigidbody::Freeze a, Rigidbody::Freeze b) {
    return static_cast<Rigidbody::Freeze>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr Rigidbody::Freeze operator~(Rigidbody::Freeze a) {
    return static_cast<Rigidbody::Freeze>(~static_cast<uint32_t>(a) & static_cast<uint32_t>(Rigidbody::Freeze::All));
}
/// True when every flag of `flags` is set in `set`.
constexpr bool HasAll(Rigidbody::Freeze set, Rigidbody::Freeze flags) { return (set & flags) == flags; }

}  // namespace tank
