#pragma once
// An offscreen framebuffer that can be drawn into and then read as textures, remade when its size changes.
#include <glm/ext/vector_int2.hpp>

#include "platform/core/result.h"

namespace tank {

class GlTarget {
public:
    enum class Kind {
        HdrColourAndDepth,  // the 3D view: 16-bit float colour, depth
        Colour,  // the composed window image: 8-bit RGBA
        ShadowDepth,  // a depth texture sampled with comparison
    };

    explicit GlTarget(Kind kind) : _kind(kind) {}
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget();

    /// Makes the target `size` pixels if it is not already; errors when the driver refuses the combination.
    Status Resize(glm::ivec2 size);
    /// Binds it for drawing and sets the viewport to all of it.
    void BindForDrawing() const;

    glm::ivec2 Size() const { return _size; }
    unsigned Framebuffer() const { return _framebuffer; }
    /// The colour texture, or the depth texture of a shadow target.
    unsigned Texture() const { return _texture; }

private:
    void Release();

    Kind _kind;
    glm::ivec2 _size{0, 0};
    unsigned _framebuffer = 0;
    unsigned _texture = 0;
    unsigned _depth = 0;  // renderbuffer
};

}  // namespace tank
