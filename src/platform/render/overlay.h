#pragma once
// Flat, screen-space drawing on top of the 3D view: textured, tinted triangles in window pixels, built each frame
// by an OverlaySource (the UI) and drawn by the backend after the 3D view, in list order, alpha blended.
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace tank {

/// Pixels a backend uploads once and again whenever Version changes. Owned by the overlay source, which keeps
/// it alive while the backend may draw with it (backends cache their copies by Id for the rest of their life).
struct OverlayTexture {
    enum class Format : uint8_t {
        Rgba,  // 4 bytes per pixel, top row first
        Alpha,  // 1 byte per pixel: drawn as white with that coverage (glyphs)
    };

    /// A fresh process-wide identity for a new texture.
    static uint32_t NextId();

    uint32_t Id = NextId();
    /// Grows whenever Pixels change.
    uint32_t Version = 1;
    int Width = 0;
    int Height = 0;
    Format PixelFormat = Format::Rgba;
    std::vector<uint8_t> Pixels;
};

struct OverlayVertex {
    /// Pixels from the bottom left of the overlay's Size.
    glm::vec2 Position{0.0f};
    /// Texture coordinates, 0..1 from the top left of the texture.
    glm::vec2 Uv{0.0f};
    /// Multiplies the texture; drawn as given (no colour-space encoding), 0..255.
    glm::u8vec4 Color{255};
};

/// Consecutive triangles drawn with one texture.
struct OverlayBatch {
    const OverlayTexture* Texture = nullptr;
    uint32_t FirstVertex = 0;
    uint32_t VertexCount = 0;
};

struct OverlayDrawList {
    /// The pixel space the positions are in (normally Screen::Size()); backends stretch it over their output.
    glm::ivec2 Size{1, 1};
    /// Three per triangle.
    std::vector<OverlayVertex> Vertices;
    std::vector<OverlayBatch> Batches;

    void Clear() {
        Vertices.clear();
        Batches.clear();
    }
    bool Empty() const { return Vertices.empty(); }
};

/// What fills the overlay each frame, just before it is drawn.
class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    /// Fills `out` (cleared beforehand) for an output of `outputSize` pixels.
    virtual void BuildOverlay(glm::ivec2 outputSize, OverlayDrawList& out) = 0;
};

}  // namespace tank
