/*
 * Runs a particle emitter: Update hands the frame's time step to Simulate, which ages and moves
 * the live particles and then emits the bursts and the steady rate the cycle owes. Play only sets
 * flags and timers; its burst leaves through Emit on the next step longer than zero. Reserve fixes
 * the buffer's size and Emit cuts its count to the room left, so adding particles does not
 * reallocate. ColorOf and SizeOf work out the current look from a particle's age and leave the
 * particle unchanged.
 */
#include "platform/render/particle_effect.h"

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/render/particle_presets.h"
#include "platform/render/particle_settings_codec.h"
#include "platform/scene/live_list.h"
#include "platform/scene/transform.h"

namespace tank {

TANK_REGISTER_COMPONENT(ParticleEffect);

namespace {

// A looping cycle shorter than this would burst many times a frame.
constexpr float kMinCycleSeconds = 0.05f;
// Keeps the division by Lifetime in ColorOf and SizeOf away from zero.
constexpr float kMinLifetime = 1e-3f;
// Share of sideways speed and spin a particle keeps each time it lands on the floor.
constexpr float kFloorGrip = 0.6f;
// Metres a mark sits off the surface it lies on, so the surface cannot hide it.
constexpr float kDecalLift = 0.03f;

}  // namespace

ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : Component(other), _settings(other._settings), _playOnAwake(other._playOnAwake) {}

void ParticleEffect::SetSettings(const ParticleSettings& settings) {
    _settings = settings;
    Reserve();
}

// An unknown name returns an error and leaves the current settings in place.
Status ParticleEffect::ApplyPreset(std::string_view name) {
    const ParticleSettings* preset = ParticlePresets::Find(name);
    if (!preset) return Error{"no particle preset \"" + std::string(name) + "\""};
    SetSettings(*preset);
    return Status::Success();
}

void ParticleEffect::Reserve() {
    const int capacity = std::max(_settings.Capacity, 0);
    // The initial -1 never equals a clamped capacity, so the first call goes on to set up the
    // buffer even for 0.
    if (_bufferCapacity == capacity) return;
    // Swapping in a fresh vector is the one way to give memory back as well as to get more.
    std::vector<Particle> buffer;
    buffer.reserve(static_cast<size_t>(capacity));
    _particles.swap(buffer);
    _bufferCapacity = capacity;
}

void ParticleEffect::Play() {
    _playing = true;
    _burstDue = true;
    _cycleTime = 0.0f;
    _rateCarry = 0.0f;
}

void ParticleEffect::Stop() {
    _playing = false;
    _burstDue = false;
}

void ParticleEffect::Clear() { _particles.clear(); }

void ParticleEffect::Emit(int count) {
    Reserve();
    // With room for 100 and 90 alive, a request for 25 emits 10.
    count = std::min(count, _bufferCapacity - ParticleCount());
    if (count <= 0) return;
    const ParticleSettings& s = _settings;
    Random& random = _random ? *_random : Random::Shared();
    const Transform& transform = GetTransform();
    const glm::vec3 origin = transform.Position();
    const glm::quat rotation = transform.Rotation();
    // Spread is measured from the axis in degrees: 0 sends everything along local +Z, 180 covers
    // the whole sphere.
    const float cosSpread = std::cos(glm::radians(std::clamp(s.Spread, 0.0f, 180.0f)));
    // The number and order of draws in this loop shape a seeded run: adding, dropping or moving
    // one changes the particles that follow.
    for (int i = 0; i < count; ++i) {
        Particle particle;
        // Uniform over the cone's cap: cos(angle from the axis) is uniform between cos(spread) and 1.
        const float cosTheta = 1.0f - random.Value() * (1.0f - cosSpread);
        // The max stops a rounding error from giving sqrt a negative number.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = random.Range(0.0f, glm::two_pi<float>());
        const glm::vec3 direction = rotation * glm::vec3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        particle.Position = origin;
        if (s.Radius > 0.0f) particle.Position += random.InsideUnitSphere() * s.Radius;
        particle.Velocity = direction * random.Range(s.Speed.x, s.Speed.y);
        particle.Lifetime = std::max(random.Range(s.Lifetime.x, s.Lifetime.y), kMinLifetime);
        particle.Size = random.Range(s.Size.x, s.Size.y);
        particle.Angle = random.Range(0.0f, 360.0f);
        particle.AngularSpeed = random.Range(-s.Spin, s.Spin);
        if (s.Form == ParticleSettings::Shape::Decal) {
            // A mark lies across the effect's forward axis, or flat on the floor.
            particle.SpinAxis = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
            if (s.UseFloor) particle.Position.y = s.FloorHeight + kDecalLift;
            else particle.Position += particle.SpinAxis * kDecalLift;
        } else if (s.Form != ParticleSettings::Shape::Quad) particle.SpinAxis = random.OnUnitSphere();
        _particles.push_back(particle);
    }
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
    const float t = std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f);
    const Color& a = _settings.StartColor;
    const Color& b = _settings.EndColor;
    Color color{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
    // FadeOut is the last share of life over which alpha falls: at 0.25, alpha is untouched until
    // t = 0.75 and halved at t = 0.875.
    if (_settings.FadeOut > 0.0f) color.A *= std::clamp((1.0f - t) / _settings.FadeOut, 0.0f, 1.0f);
    return color;
}

float ParticleEffect::SizeOf(const Particle& particle) const {
    const float t = std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f);
    // EndSize is a multiple of the starting size: 0.2 m with EndSize 3 measures 0.4 m at half its
    // life.
    return particle.Size * (1.0f + (_settings.EndSize - 1.0f) * t);
}

void ParticleEffect::Awake() { Reserve(); }

void ParticleEffect::OnEnable() {
    LiveList<ParticleEffect>::Add(*this);
    if (_playOnAwake) Play();
}

// Live particles go too, so enabling the effect again starts from an empty buffer.
void ParticleEffect::OnDisable() {
    LiveList<ParticleEffect>::Remove(*this);
    Stop();
    Clear();
}

void ParticleEffect::Update() { Simulate(Engine::Get().GetClock().DeltaTime()); }

void ParticleEffect::Advance(Particle& particle, float seconds) const {
    const ParticleSettings& s = _settings;
    particle.Velocity.y -= s.Gravity * seconds;
    // Dividing means a long step can slow a particle but not reverse it: Drag 5 over 0.5 s leaves
    // 1/3.5 of the speed, where multiplying by 1 - 2.5 would flip it.
    if (s.Drag > 0.0f) particle.Velocity /= 1.0f + s.Drag * seconds;
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.AngularSpeed * seconds;
    if (s.UseFloor && particle.Position.y < s.FloorHeight) {
        particle.Position.y = s.FloorHeight;
        // Only a falling particle bounces; one already rising is just lifted to the floor. Landing
        // at 4 m/s with Bounce 0.5, it leaves at 2 m/s.
        if (particle.Velocity.y < 0.0f) {
            particle.Velocity.y *= -s.Bounce;
            particle.Velocity.x *= kFloorGrip;
            particle.Velocity.z *= kFloorGrip;
            particle.AngularSpeed *= kFloorGrip;
        }
    }
}

void ParticleEffect::Simulate(float seconds) {
    // While time is frozen this also holds back a burst that is due, which comes out once time
    // moves again.
    if (seconds <= 0.0f) return;
    for (size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.Age += seconds;
        if (particle.Age >= particle.Lifetime) {
            // Order does not matter to drawing (quads are sorted by depth), so the last one fills the gap.
            particle = _particles.back();
            _particles.pop_back();
            // The index stays where it is, because the particle moved into this place has not been
            // stepped yet.
            continue;
        }
        Advance(particle, seconds);
        ++i;
    }
    // Comes after the loop above, so particles already out keep moving once emission has stopped.
    if (!_playing) return;

    // Emitting after the ageing loop lets new particles start at age 0, not yet moved.
    if (_burstDue) {
        _burstDue = false;
        Emit(_settings.Burst);
    }
    const float duration = std::max(_settings.Duration, kMinCycleSeconds);
    // A cycle that ends this step emits at the rate only up to its end.
    const float emitting = _settings.Looping ? seconds : std::min(seconds, duration - _cycleTime);
    // The carry keeps low rates exact across frames: Rate 10 over 0.25 s owes 2.5, so 2 come out
    // now and the 0.5 left makes it 3 next step.
    _rateCarry += std::max(_settings.Rate, 0.0f) * emitting;
    const int owed = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(owed);
    Emit(owed);

    _cycleTime += seconds;
    // A long step can end several cycles, each followed by its own burst: from 0, a step of 0.6 s
    // with Duration 0.25 bursts twice and leaves 0.1. The minimum duration keeps this loop from
    // running forever on a Duration of 0.
    while (_cycleTime >= duration) {
        if (!_settings.Looping) {
            _playing = false;
            return;
        }
        _cycleTime -= duration;
        Emit(_settings.Burst);
    }
}

void ParticleEffect::Describe(TypeBuilder<ParticleEffect>& type) {
    type.Field("_settings", &ParticleEffect::_settings)
        .Field("_playOnAwake", &ParticleEffect::_playOnAwake)
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop)
        .Method("Clear", &ParticleEffect::Clear);
}

}  // namespace tank
