/*
 * Ribbons are written to the frame as they are built, but flat particles, ground marks and the
 * spots at trail heads wait in one shared list, because blending needs all of them in depth order
 * before the first is written. Depth is measured along the camera's forward axis, not as distance
 * from the eye. Once the list is sorted, each entry is expanded into two triangles. Box and sphere
 * particles skip the list and join the frame's ordinary mesh items, where the depth buffer settles
 * their order. The scratch lists are emptied rather than freed between uses.
 */
#include "platform/render/effect_batcher.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/line_ribbon.h"
#include "platform/render/particle_effect.h"
#include "platform/render/render_frame.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/live_list.h"
#include "platform/scene/transform.h"

namespace tank {
namespace {

// Metres of depth that put one quad just behind another at the same place.
constexpr float kUnderneath = 1e-3f;

/// A unit vector lying in the surface of unit normal `normal`.
glm::vec3 SurfaceAxis(glm::vec3 normal) {
    // A normal near the reference axis would make the cross product almost zero, and normalizing
    // that gives garbage, so steep normals switch to x. For (0, 1, 0) the reference is (1, 0, 0)
    // and the result is (0, 0, 1).
    const glm::vec3 reference = std::abs(normal.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(reference, normal));
}

// Any shape but Sphere becomes a box, so AddParticles sorts out Quad and Decal before calling
// this.
Primitive MeshOf(ParticleSettings::Shape shape) {
    return shape == ParticleSettings::Shape::Sphere ? Primitive::Sphere : Primitive::Box;
}

}  // namespace

void EffectBatcher::Gather(const Camera& camera, double now, RenderFrame& frame) {
    const Transform& view = camera.GetTransform();
    const glm::vec3 eye = view.Position();
    for (const LineRenderer* line : LiveList<LineRenderer>::All())
        if (!line->IsDestroying()) AddLine(*line, eye, frame);

    // Must come before the trails: both AddTrail and AddParticles append here, and last frame's
    // quads would otherwise be drawn again.
    _quads.clear();
    for (TrailRenderer* trail : LiveList<TrailRenderer>::All())
        if (!trail->IsDestroying()) AddTrail(*trail, now, eye, view.Forward(), frame);
    for (const ParticleEffect* effect : LiveList<ParticleEffect>::All())
        if (!effect->IsDestroying()) AddParticles(*effect, eye, view.Forward(), frame);
    // std::sort does not keep the order of equal depths, so quads that must overlap in a set order
    // need different depths, as AddTrail gives its halo and glow.
    std::sort(_quads.begin(), _quads.end(), [](const Quad& a, const Quad& b) { return a.Depth > b.Depth; });
    const glm::vec3 right = view.Right();
    const glm::vec3 up = view.Up();
    for (const Quad& quad : _quads) {
        // The half size is folded into the sine and cosine, so the two axes come out already
        // scaled. At 90 degrees c is 0 and s is the half size: across becomes up and along becomes
        // minus right.
        const float c = std::cos(glm::radians(quad.Angle)) * quad.HalfSize;
        const float s = std::sin(glm::radians(quad.Angle)) * quad.HalfSize;
        // The quad's own axes, rolled by its angle within the view plane or within the surface it lies on.
        glm::vec3 across = right * c + up * s;
        glm::vec3 along = up * c - right * s;
        if (quad.Normal != glm::vec3(0.0f)) {
            const glm::vec3 u = SurfaceAxis(quad.Normal);
            // The cross product of two perpendicular unit vectors is already a unit vector, so it
            // needs no normalizing.
            const glm::vec3 v = glm::cross(quad.Normal, u);
            across = u * c + v * s;
            along = v * c - u * s;
        }
        const EffectVertex corners[4] = {{quad.Centre - across - along, quad.Color, {-1.0f, -1.0f}},
                                         {quad.Centre + across - along, quad.Color, {1.0f, -1.0f}},
                                         {quad.Centre + across + along, quad.Color, {1.0f, 1.0f}},
                                         {quad.Centre - across + along, quad.Color, {-1.0f, 1.0f}}};
        // No index buffer is used: the two triangles share the diagonal from corner 0 to corner 2,
        // and those corners are written twice.
        for (int index : {0, 1, 2, 0, 2, 3}) frame.ParticleVertices.push_back(corners[index]);
    }
}

void EffectBatcher::AddLine(const LineRenderer& line, glm::vec3 eye, RenderFrame& frame) {
    _points.clear();
    for (int i = 0; i < line.PositionCount(); ++i) _points.push_back(line.WorldPosition(i));
    RibbonStyle style;
    style.Width = line.Width();
    style.StartColor = line.StartColor();
    style.EndColor = line.EndColor();
    // Only View alignment turns the ribbon towards the eye; Eye is filled in either way.
    style.FaceEye = line.GetAlignment() == LineRenderer::Alignment::View;
    style.Eye = eye;
    AppendRibbon(_points, style, frame.LineVertices);
}

void EffectBatcher::AddParticles(const ParticleEffect& effect, glm::vec3 eye, glm::vec3 forward, RenderFrame& frame) {
    const ParticleSettings& settings = effect.Settings();
    const bool flat = settings.Form == ParticleSettings::Shape::Decal;
    if (settings.Form != ParticleSettings::Shape::Quad && !flat) {
        const Primitive mesh = MeshOf(settings.Form);
        for (const ParticleEffect::Particle& particle : effect.Particles()) {
            // Read right to left: scale, then spin about the particle's own centre, then move into
            // place. Another order would swing or stretch the offset from the origin.
            const glm::mat4 model = glm::translate(glm::mat4(1.0f), particle.Position) *
                                    glm::mat4_cast(glm::angleAxis(glm::radians(particle.Angle), particle.SpinAxis)) *
                                    glm::scale(glm::mat4(1.0f), glm::vec3(effect.SizeOf(particle)));
            Color color = effect.ColorOf(particle);
            // The lit mesh pass does not blend, so any fade in the particle's opacity is dropped
            // here.
            color.A = 1.0f;
            frame.Items.push_back({model, mesh, 0, color, true});
        }
        return;
    }
    const bool additive = settings.Blend == ParticleSettings::BlendMode::Additive;
    for (const ParticleEffect::Particle& particle : effect.Particles()) {
        const Color color = effect.ColorOf(particle);
        const float half = effect.SizeOf(particle) * 0.5f;
        if (color.A <= 0.0f || half <= 0.0f) continue;
        // With the eye at (0, 10, 0) looking straight down, a particle at (3, 2, 0) has depth 8,
        // whatever its sideways offset. For a decal, SpinAxis serves as the surface normal.
        _quads.push_back({glm::dot(particle.Position - eye, forward), particle.Position, half, particle.Angle,
                          EffectVertex::Premultiplied(color, additive), flat ? particle.SpinAxis : glm::vec3(0.0f)});
    }
}

void EffectBatcher::AddTrail(TrailRenderer& trail, double now, glm::vec3 eye, glm::vec3 forward, RenderFrame& frame) {
    // Sampling comes first so that the points read below include this frame's; it changes the
    // trail, which is why the trail is not const.
    trail.Sample(now);
    RibbonStyle style;
    style.Width = trail.Width();
    style.StartColor = trail.TailColor();
    style.EndColor = trail.HeadColor();
    style.Eye = eye;
    style.Additive = trail.Additive();
    AppendRibbon(trail.Points(), style, frame.LineVertices);
    const glm::vec3 head = trail.GetTransform().Position();
    const float depth = glm::dot(head - eye, forward);
    // The halo counts as a hair further away, so the sort draws it first, under the glow.
    if (trail.HaloSize() > 0.0f)
        _quads.push_back({depth + kUnderneath, head, trail.HaloSize() * 0.5f, 0.0f,
                          EffectVertex::Premultiplied(trail.HaloColor()), glm::vec3(0.0f)});
    // Sizes are full widths, hence the halving. At depth 12 the halo sorts at 12.001 and this at
    // 12. Only the glow follows the trail's additive setting; the halo always covers what is
    // behind it.
    if (trail.GlowSize() > 0.0f)
        _quads.push_back({depth, head, trail.GlowSize() * 0.5f, 0.0f,
                          EffectVertex::Premultiplied(trail.GlowColor(), trail.Additive()), glm::vec3(0.0f)});
}

}  // namespace tank
