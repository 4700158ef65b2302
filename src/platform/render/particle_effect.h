#pragma once
// Bursts and streams of short-lived particles: sparks, smoke, debris. Particles live in world space (they stay
// where they were thrown when the object moves on) and move on scaled time, so slow motion slows them and a
// time scale of 0 freezes them; every random draw comes from Random::Shared(), so a seeded run repeats.
// Each effect owns a buffer of Settings().Capacity particles made when it wakes: emitting never allocates.
// An effect that only decorates can draw from a generator of its own (SetRandom), so that playing it leaves the
// game's shared sequence, and with it a replay, as it was.
// Headless, effects simulate as usual and simply go undrawn.
#include <glm/vec3.hpp>

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/render/particle_settings.h"
#include "platform/scene/component.h"

namespace tank {

class Random;

class ParticleEffect : public Component {
public:
    struct Particle {
        /// World position, metres.
        glm::vec3 Position{0.0f};
        /// Metres per second.
        glm::vec3 Velocity{0.0f};
        /// Unit axis a mesh particle tumbles about; the normal of the surface a decal lies on.
        glm::vec3 SpinAxis{0.0f, 1.0f, 0.0f};
        /// Seconds since birth, and seconds it lives in all.
        float Age = 0.0f;
        float Lifetime = 1.0f;
        /// Starting size, metres.
        float Size = 0.1f;
        /// Degrees turned so far, and degrees per second.
        float Angle = 0.0f;
        float AngularSpeed = 0.0f;
    };

    ParticleEffect() = default;
    /// A copy has the original's settings and none of its particles; it plays when it wakes if asked to.
    ParticleEffect(const ParticleEffect& other);

    const ParticleSettings& Settings() const { return _settings; }
    /// New particles follow the new settings at once; a new capacity drops the live particles.
    void SetSettings(const ParticleSettings& settings);
    /// Switches to the settings of a registered preset.
    [[nodiscard]] Status ApplyPreset(std::string_view name);
    /// Draws from `random` instead of Random::Shared() (nullptr: the shared one again); it must outlive the effect.
    void SetRandom(Random* random) { _random = random; }
    /// Play whenever the effect goes live: when it is made, and when it is enabled or its object activated again.
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    /// Starts a new emission cycle (from its start when already playing); the cycle's burst comes out at the
    /// next step of the simulation, this frame or the next, so settings changed just after still apply.
    void Play();
    /// Stops emitting; particles already out live out their lives.
    void Stop();
    /// Removes every live particle at once.
    void Clear();
    /// Emits `count` particles now, whether playing or not (as many as there is room for).
    void Emit(int count);
    /// Between Play and Stop, or the end of a cycle that does not loop.
    bool IsPlaying() const { return _playing; }
    /// Playing, or particles still alive: false once a finished effect can be recycled.
    bool IsAlive() const { return _playing || !_particles.empty(); }

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    std::span<const Particle> Particles() const { return _particles; }
    /// Colour of a particle now: the settings' colours blended over its life, faded near its end.
    Color ColorOf(const Particle& particle) const;
    /// Size of a particle now, metres.
    float SizeOf(const Particle& particle) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(TypeBuilder<ParticleEffect>& type);

private:
    /// Moves the live particles on by `seconds` and emits what the cycle owes.
    void Simulate(float seconds);
    void Advance(Particle& particle, float seconds) const;
    /// Makes the buffer Settings().Capacity big (dropping the live particles when it changes).
    void Reserve();

    ParticleSettings _settings;
    Random* _random = nullptr;  // nullptr: the shared generator
    bool _playOnAwake = true;
    std::vector<Particle> _particles;  // the live ones, in a buffer made _bufferCapacity big
    int _bufferCapacity = -1;  // -1 until the buffer is made
    bool _playing = false;
    bool _burstDue = false;
    float _cycleTime = 0.0f;
    float _rateCarry = 0.0f;  // fraction of a particle owed by the rate
};

}  // namespace tank
