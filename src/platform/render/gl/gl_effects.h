#pragma once
// Draws a frame's lines and particle quads into the bound 3D view after its lit meshes: unlit triangles from one
// streamed vertex buffer, depth-tested against the meshes but not hiding one another, blended with premultiplied
// colour so that both painted-over (smoke) and added (sparks) particles go in one draw.
#include <cstddef>
#include <memory>

#include <glm/mat4x4.hpp>

#include "platform/core/result.h"
#include "platform/render/gl/gl_program.h"

namespace tank {

struct RenderFrame;

class GlEffects {
public:
    /// Builds the program and buffers in the current GL context.
    static Result<std::unique_ptr<GlEffects>> Create();
    GlEffects(const GlEffects&) = delete;
    GlEffects& operator=(const GlEffects&) = delete;
    ~GlEffects();

    /// Lines first, then particles (already sorted far to near); leaves depth writes on and blending off.
    /// Returns the draw calls made.
    int Draw(const RenderFrame& frame, const glm::mat4& viewProjection);

private:
    explicit GlEffects(GlProgram program);

    GlProgram _program;
    int _viewProjectionUniform = -1;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    size_t _bufferBytes = 0;
};

}  // namespace tank
