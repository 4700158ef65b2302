/*
 * Streams a list's vertices into one buffer and draws its batches in order, each with its own
 * texture. Draw sets the blend state, program and buffer once, then calls Bind per batch, which
 * creates or refreshes the GL texture kept under the overlay texture's id. Those textures stay
 * until the destructor deletes them, so it needs the GL context to be current.
 */
#include "platform/render/gl/gl_overlay.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>

#include "platform/render/gl/shader_sources.h"

namespace tank {

Result<GlOverlay> GlOverlay::Create() {
    Result<GlProgram> program = GlProgram::Build("overlay", shaders::kOverlayVertex, shaders::kOverlayFragment);
    if (!program) return Error{program.Message()};
    return GlOverlay(std::move(*program));
}

GlOverlay::GlOverlay(GlProgram program) : _program(std::move(program)) {
    _sizeUniform = _program.Uniform("uSize");
    _textureUniform = _program.Uniform("uTexture");
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    constexpr GLsizei kStride = sizeof(OverlayVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, Uv)));
    glEnableVertexAttribArray(2);
    // Colour bytes are normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, Color)));
    glBindVertexArray(0);
}

// The vertex array and buffer names are zeroed in the source so that its destructor leaves them
// alone.
GlOverlay::GlOverlay(GlOverlay&& other) noexcept
    : _program(std::move(other._program)),
      _sizeUniform(other._sizeUniform),
      _textureUniform(other._textureUniform),
      _vertexArray(std::exchange(other._vertexArray, 0)),
      _vertexBuffer(std::exchange(other._vertexBuffer, 0)),
      _bufferBytes(other._bufferBytes),
      _textures(std::move(other._textures)) {}

GlOverlay::~GlOverlay() {
    for (const auto& [id, uploaded] : _textures) glDeleteTextures(1, &uploaded.Texture);
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
}

void GlOverlay::Bind(const OverlayTexture& texture) {
    // An id not seen before gets a fresh entry here, whose Texture of 0 means that no GL texture
    // exists yet.
    Uploaded& uploaded = _textures[texture.Id];
    glActiveTexture(GL_TEXTURE0);
    if (!uploaded.Texture) {
        glGenTextures(1, &uploaded.Texture);
        glBindTexture(GL_TEXTURE_2D, uploaded.Texture);
        // Only level 0 is uploaded, and the default minifying filter expects mipmaps, without
        // which the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (texture.PixelFormat == OverlayTexture::Format::Alpha) {
            // The single stored channel is read as alpha, with red, green and blue fixed at 1, so
            // one shader serves both formats and the vertex colour tints the glyph or shape.
            const GLint whiteWithAlpha[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithAlpha);
        }
    } else {
        glBindTexture(GL_TEXTURE_2D, uploaded.Texture);
    }
    if (uploaded.Version == texture.Version) return;
    uploaded.Version = texture.Version;
    const bool alpha = texture.PixelFormat == OverlayTexture::Format::Alpha;
    // Rows are tightly packed. An alpha texture 5 pixels wide has 5 bytes per row, where the
    // default alignment of 4 would step 8 and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Texture rows run top down like the coordinates the overlay uses, so nothing is flipped.
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.Width, texture.Height, 0, alpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.Pixels.data());
}

int GlOverlay::Draw(const OverlayDrawList& list) {
    if (list.Empty()) return 0;
    // Batches cover one another purely by their order in the list. Depth testing and culling are
    // still off on return, so a later pass that needs them has to enable them itself.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The image underneath stays opaque: alpha accumulates towards 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    // The vertex shader divides positions by this size: in a list 800 wide, x = 200 gives 200 /
    // 800 * 2 - 1 = -0.5.
    glUniform2f(_sizeUniform, static_cast<float>(list.Size.x), static_cast<float>(list.Size.y));
    glUniform1i(_textureUniform, 0);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const size_t bytes = list.Vertices.size() * sizeof(OverlayVertex);
    // Grown, never shrunk: after the first frames the buffer is only refilled.
    if (bytes > _bufferBytes) {
        // Twice the need is allocated, so 3000 bytes reserve 6000 and the list can double before
        // the next reallocation.
        _bufferBytes = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_bufferBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.Vertices.data());
    int calls = 0;
    for (const OverlayBatch& batch : list.Batches) {
        // Batches with no texture or no vertices are skipped and not counted as draw calls.
        if (!batch.Texture || batch.VertexCount == 0) continue;
        Bind(*batch.Texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.FirstVertex), static_cast<GLsizei>(batch.VertexCount));
        ++calls;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return calls;
}

}  // namespace tank
