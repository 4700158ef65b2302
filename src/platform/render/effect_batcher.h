#pragma once
// Turns the live LineRenderers, TrailRenderers and ParticleEffects into what a frame draws, as seen from the camera:
// ribbons, particle quads and marks on the ground sorted far to near (blended ones must be drawn over what is behind
// them), and mesh particles as ordinary lit items. The Renderer keeps one and reuses its lists every frame.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace tank {

class Camera;
class LineRenderer;
class ParticleEffect;
class TrailRenderer;
struct RenderFrame;

class EffectBatcher {
public:
    /// Adds to frame.LineVertices, frame.ParticleVertices and frame.Items (which the caller has cleared). Trails
    /// take their sample for the frame at `now`, seconds of scaled time.
    void Gather(const Camera& camera, double now, RenderFrame& frame);

private:
    struct Quad {
        float Depth;
        glm::vec3 Centre;
        float HalfSize;
        float Angle;  // degrees
        glm::vec4 Color;  // premultiplied
        glm::vec3 Normal;  // of the surface a mark lies on; zero for a quad that faces the camera
    };

    void AddLine(const LineRenderer& line, glm::vec3 eye, RenderFrame& frame);
    void AddParticles(const ParticleEffect& effect, glm::vec3 eye, glm::vec3 forward, RenderFrame& frame);
    void AddTrail(TrailRenderer& trail, double now, glm::vec3 eye, glm::vec3 forward, RenderFrame& frame);

    std::vector<glm::vec3> _points;  // the world points of one line
    std::vector<Quad> _quads;
};

}  // namespace tank
