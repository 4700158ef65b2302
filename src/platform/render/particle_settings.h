#pragma once
// How a ParticleEffect emits and what its particles do; how they read from data is in particle_settings_codec.h.
#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/color.h"

namespace tank {

template <class T>
class TypeBuilder;
template <class E>
struct EnumNames;

struct ParticleSettings {
    /// What each particle is drawn as.
    enum class Shape {
        Quad,  // a square facing the camera, unlit and blended
        Box,  // a small lit cube that tumbles (opaque: it shrinks instead of fading)
        Sphere,  // a small lit ball (opaque, as Box)
        Decal,  // a soft round spot lying across the effect's forward axis (on the floor with UseFloor), unlit and
        // blended: marks, scorches
    };
    /// How a quad's colour meets what is behind it.
    enum class BlendMode {
        Alpha,  // painted over by its opacity: smoke, dust
        Additive,  // added on, brightening: sparks, glows
    };

    /// The preset these settings started from; empty for the plain defaults.
    std::string Preset;
    /// Seconds of one emission cycle.
    float Duration = 1.0f;
    /// Starts a new cycle (with a new burst) each time one ends, until stopped.
    bool Looping = false;
    /// Particles emitted at the start of each cycle.
    int Burst = 10;
    /// Particles per second emitted through each cycle.
    float Rate = 0.0f;
    /// Seconds each particle lives, drawn between the two values.
    glm::vec2 Lifetime{0.5f, 1.0f};
    /// Starting speed, metres per second, between the two values.
    glm::vec2 Speed{1.0f, 3.0f};
    /// Starting size (width of the quad or mesh), metres, between the two values.
    glm::vec2 Size{0.1f, 0.2f};
    /// Size at the end of a particle's life as a multiple of its starting size.
    float EndSize = 1.0f;
    /// Colour at birth, blending to EndColor at death (linear RGB, alpha = opacity).
    Color StartColor;
    Color EndColor;
    /// Last fraction of a particle's life over which its opacity falls to 0 (0: no fade, 1: all life long).
    float FadeOut = 0.5f;
    /// Downward acceleration, metres per second squared (negative rises, like smoke).
    float Gravity = 0.0f;
    /// Fraction of speed lost per second to the air.
    float Drag = 0.0f;
    /// Half-angle of the cone of directions about the object's forward (+z) axis, degrees; 180 is every way.
    float Spread = 30.0f;
    /// Particles start anywhere in a ball of this radius about the object, metres.
    float Radius = 0.0f;
    /// Largest turning speed either way, degrees per second (quads roll, meshes tumble).
    float Spin = 0.0f;
    /// Particles bounce off the horizontal plane at FloorHeight (world y, metres) instead of falling through.
    bool UseFloor = false;
    float FloorHeight = 0.0f;
    /// Fraction of the vertical speed kept by a bounce.
    float Bounce = 0.3f;
    Shape Form = Shape::Quad;
    BlendMode Blend = BlendMode::Alpha;
    /// Most particles alive at once; more are not emitted until some die. The buffer is this big from the start.
    int Capacity = 100;
    /// Effects of this kind an EffectPool keeps to play at once; the oldest gives way to a new one.
    int Instances = 8;

    static void Describe(TypeBuilder<ParticleSettings>& type);
};

template <>
struct EnumNames<ParticleSettings::Shape> {
    static constexpr std::pair<std::string_view, ParticleSettings::Shape> Values[] = {
        {"Quad", ParticleSettings::Shape::Quad},
        {"Box", ParticleSettings::Shape::Box},
        {"Sphere", ParticleSettings::Shape::Sphere},
        {"Decal", ParticleSettings::Shape::Decal}};
};

template <>
struct EnumNames<ParticleSettings::BlendMode> {
    static constexpr std::pair<std::string_view, ParticleSettings::BlendMode> Values[] = {
        {"Alpha", ParticleSettings::BlendMode::Alpha}, {"Additive", ParticleSettings::BlendMode::Additive}};
};

}  // namespace tank
