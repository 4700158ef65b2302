#pragma once
// Turns the live LineRenderers and ParticleEffects into what a frame draws, as seen from the camera: ribbons,
// particle quads sorted far to near (blended ones must be drawn over what is behind them), and mesh particles
// as ordinary lit items. The Renderer keeps one and reuses its lists every frame.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace tank {

class Camera;
class LineRenderer;
class ParticleEffect;
struct RenderFrame;

class EffectBatcher {
public:
    /// Adds to frame.LineVertices, frame.ParticleVertices and frame.Items (which the caller has cleared).
    void Gather(const Camera& camera, RenderFrame& frame);

private:
    struct Quad {
        float Depth;
        glm::vec3 Centre;
        float HalfSize;
        float Angle;  // degrees
        glm::vec4 Color;  // premultiplied
    };

    void AddLine(const LineRenderer& line, glm::vec3 eye, RenderFrame& frame);
    void AddParticles(const ParticleEffect& effect, glm::vec3 eye, glm::vec3 forward, RenderFrame& frame);

    std::vector<glm::vec3> _points;  // the world points of one line
    std::vector<Quad> _quads;
};

}  // namespace tank
