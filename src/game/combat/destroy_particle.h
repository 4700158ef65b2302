#pragma once
// One piece of debris: launched upwards with a random lean, force and spin, it lies around for
// _lifeTime seconds of real time, shrinks away and goes back to its pool in DestroyBlocksManager.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class DestroyParticle : public Component {
public:
    /// Seconds the piece takes to shrink to nothing before it goes back to the pool.
    static constexpr float kShrinkSeconds = 0.5f;

    /// Up (0, 1, 0) turned by `rollDegrees` about z, then by `pitchDegrees` about x:
    /// (-sin roll, cos pitch * cos roll, sin pitch * cos roll), unit length.
    static glm::vec3 LaunchDirection(float pitchDegrees, float rollDegrees);

    /// Makes the body still: identity rotation, no velocity, no spin.
    void Initialize();
    /// Places the piece at `startPosition` (world) and launches it.
    void StartParticle(glm::vec3 startPosition);

    /// The kind of piece, the key of its pool.
    const std::string& ParticleId() const { return _particleId; }

    void Awake() override;

    static void Describe(TypeBuilder<DestroyParticle>& type);

private:
    void ShrinkAndReturn();

    float _lifeTime = 5.0f;
    /// Launch force range, newtons: x the least, y the most.
    glm::vec2 _forceValue{0.0f};
    std::string _particleId;
    Ref<Rigidbody> _rigidbody;
};

}  // namespace tank::game
