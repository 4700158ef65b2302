#pragma once
// Draws an OverlayDrawList into the bound framebuffer: one streamed vertex buffer, one program, and a GL copy of
// every overlay texture seen, re-uploaded when its version changes. The copies live as long as the backend.
#include <cstdint>
#include <unordered_map>

#include "platform/core/result.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/overlay.h"

namespace tank {

class GlOverlay {
public:
    /// Builds the program in the current GL context.
    static Result<GlOverlay> Create();
    GlOverlay(GlOverlay&& other) noexcept;
    GlOverlay(const GlOverlay&) = delete;
    GlOverlay& operator=(const GlOverlay&) = delete;
    GlOverlay& operator=(GlOverlay&&) = delete;
    ~GlOverlay();

    /// Blends `list` over the framebuffer bound now, stretched over its viewport; returns the draw calls made.
    int Draw(const OverlayDrawList& list);

private:
    struct Uploaded {
        unsigned Texture = 0;
        uint32_t Version = 0;
    };

    explicit GlOverlay(GlProgram program);
    /// Binds the GL copy of `texture` to unit 0, uploading it first when it is new or changed.
    void Bind(const OverlayTexture& texture);

    GlProgram _program;
    int _sizeUniform = -1;
    int _textureUniform = -1;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    size_t _bufferBytes = 0;
    std::unordered_map<uint32_t, Uploaded> _textures;
};

}  // namespace tank
