#include "game/combat/destroy_particle.h"

#include <glm/trigonometric.hpp>

#include "game/combat/destroy_blocks_manager.h"
#include "platform/core/random.h"
#include "platform/data/component_registration.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace tank::game {
namespace {
// Every piece leans between these angles (degrees) away from straight up, on each of two axes.
constexpr float kMinLean = 10.0f;
constexpr float kMaxLean = 30.0f;
// Spin, radians per second, applied to a random point inside the unit sphere.
constexpr float kMinSpin = 1.0f;
constexpr float kMaxSpin = 10.0f;
}  // namespace

void DestroyParticle::Describe(TypeBuilder<DestroyParticle>& type) {
    type.Field("_lifeTime", &DestroyParticle::_lifeTime)
        .Field("_forceValue", &DestroyParticle::_forceValue)
        .Field("_particleId", &DestroyParticle::_particleId);
}

TANK_REGISTER_COMPONENT(DestroyParticle);

glm::vec3 DestroyParticle::LaunchDirection(float pitchDegrees, float rollDegrees) {
    const float pitch = glm::radians(pitchDegrees);
    const float roll = glm::radians(rollDegrees);
    return {-std::sin(roll), std::cos(pitch) * std::cos(roll), std::sin(pitch) * std::cos(roll)};
}

void DestroyParticle::Awake() { _rigidbody = GetGameObject().GetComponent<Rigidbody>(); }

void DestroyParticle::Initialize() {
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (Rigidbody* body = _rigidbody.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void DestroyParticle::StartParticle(glm::vec3 startPosition) {
    Random& random = Random::Shared();
    const float pitch = random.Range(kMinLean, kMaxLean);
    const float roll = random.Range(kMinLean, kMaxLean);
    const glm::vec3 direction = LaunchDirection(pitch, roll);
    GetTransform().SetPosition(startPosition);
    if (Rigidbody* body = _rigidbody.Get()) {
        // A force over the next step rather than an impulse: heavier pieces fly less far.
        body->AddForce(direction * random.Range(_forceValue.x, _forceValue.y));
        const glm::vec3 axis = random.InsideUnitSphere();
        body->SetAngularVelocity(axis * random.Range(kMinSpin, kMaxSpin));
    }
    // Real time: the pieces are cleared away on schedule even in slow motion.
    Tweens::DelayedCall(_lifeTime, [this] { ShrinkAndReturn(); }).SetUpdate(true).SetLink(*this);
}

void DestroyParticle::ShrinkAndReturn() {
    Tweens::Scale(GetTransform(), glm::vec3(0.0f), kShrinkSeconds).SetLink(*this).OnComplete([this] {
        if (DestroyBlocksManager* manager = DestroyBlocksManager::Instance()) manager->ReturnToPool(*this);
    });
}

}  // namespace tank::game
