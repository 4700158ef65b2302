#pragma once
// A short shake of what the main camera shows, for a blow that should be felt. It moves only the drawn view,
// never the camera's transform, so nothing the game reads (aim under the pointer, what is in view) shakes with it.
// Shakes add up to a cap and die away over their duration in real time; the wobble is a sum of sines of the real
// clock, so it draws nothing from any random generator. One per engine.
#include <glm/vec3.hpp>

namespace tank {

class CameraShake {
public:
    /// Largest sway, metres, however many shakes pile up.
    static constexpr float kMaxAmplitude = 1.2f;

    /// The running engine's shake, made on first use.
    static CameraShake& Current();

    /// Starts a shake of `amplitude` metres that dies away over `seconds` (of real time); a stronger one takes over.
    void Add(float amplitude, float seconds);
    /// The sway now, in world metres (x and z across the ground, a little y), at real time `now` seconds.
    glm::vec3 Offset(double now);
    /// Metres of sway the shake would give now, before the wobble.
    float Amplitude(double now) const;

private:
    double _start = 0.0;
    float _amplitude = 0.0f;
    float _seconds = 0.0f;
};

}  // namespace tank
