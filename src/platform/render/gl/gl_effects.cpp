/*
 * Ribbon and particle vertices are copied one after the other into a single streaming buffer and
 * drawn with one call, so particles always blend over ribbons. It runs inside the scene pass and
 * relies on that pass's target and depth test being set. Afterwards it puts back the blending,
 * depth writing and culling that meshes expect.
 */
#include "platform/render/gl/gl_effects.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/render/gl/shader_sources.h"
#include "platform/render/render_frame.h"

namespace tank {
Result<std::unique_ptr<GlEffects>> GlEffects::Create() {
    Result<GlProgram> program = GlProgram::Build("effects", shaders::kEffectVertex, shaders::kEffectFragment);
    if (!program) return Error{program.Message()};
    return std::unique_ptr<GlEffects>(new GlEffects(std::move(*program)));
}

GlEffects::GlEffects(GlProgram program) : _program(std::move(program)) {
    _viewProjectionUniform = _program.Uniform("uViewProjection");
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    // The vertex array remembers which buffer was bound at each glVertexAttribPointer call, so
    // both are bound before the layout is described, and Draw need not repeat it. Attribute
    // numbers 0, 1 and 2 must match the shader's inputs.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    constexpr GLsizei kStride = sizeof(EffectVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, Color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, Corner)));
    glBindVertexArray(0);
}

GlEffects::~GlEffects() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
}

int GlEffects::Draw(const RenderFrame& frame, const glm::mat4& viewProjection) {
    const size_t lineBytes = frame.LineVertices.size() * sizeof(EffectVertex);
    const size_t particleBytes = frame.ParticleVertices.size() * sizeof(EffectVertex);
    if (lineBytes + particleBytes == 0) return 0;

    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The buffer only grows (doubling), so a steady scene stops reallocating it.
    if (lineBytes + particleBytes > _bufferBytes) {
        // From 1000 bytes, a need of 1200 gives 2000, while a need of 5000 gives exactly 5000. The
        // old contents are lost, which is fine because both parts are uploaded again below.
        _bufferBytes = std::max(lineBytes + particleBytes, _bufferBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_bufferBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(lineBytes), frame.LineVertices.data());
    // Particles start right where the lines end, so one draw from vertex 0 covers both.
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(lineBytes), static_cast<GLsizeiptr>(particleBytes),
                    frame.ParticleVertices.data());

    _program.Use();
    glUniformMatrix4fv(_viewProjectionUniform, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Ribbons and quads are seen from both sides; they hide behind meshes but not behind each other.
    glDisable(GL_CULL_FACE);
    // Depth testing stays on, which is how meshes still hide effects.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours arrive already multiplied by opacity. Half opaque red (0.5, 0, 0, 0.5) over white
    // gives (1, 0.5, 0.5); with alpha 0 the background is kept whole and the colour simply adds to
    // it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const GLsizei count = static_cast<GLsizei>(frame.LineVertices.size() + frame.ParticleVertices.size());
    glDrawArrays(GL_TRIANGLES, 0, count);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    return 1;
}

}  // namespace tank
