#pragma once
// Glyph pictures cached in one coverage texture, packed in shelves, keyed by pixel size and character. When the
// texture is full it starts again empty with a new generation, so anything holding glyph placements from an
// older generation lays its text out again.
#include <glm/vec2.hpp>

#include <cstdint>
#include <unordered_map>

#include "platform/render/overlay.h"
#include "platform/ui/font.h"

namespace tank::ui {

class GlyphAtlas {
public:
    struct Glyph {
        /// Texture coordinates of the picture's top left and bottom right; equal for glyphs without ink.
        glm::vec2 UvTopLeft{0.0f};
        glm::vec2 UvBottomRight{0.0f};
        /// Picture size and its offset from the pen and the line top, pixels (y down).
        glm::ivec2 Size{0};
        glm::ivec2 Offset{0};
        int Advance = 0;
    };

    static constexpr int kSize = 1024;

    /// The UI's atlas, over Font::Shared().
    static GlyphAtlas& Shared();
    explicit GlyphAtlas(Font& font);

    /// The glyph, drawn into the atlas the first time it is asked for (a copy: a later call may start the atlas again).
    Glyph Find(int pixelSize, char32_t character);
    Font& GetFont() { return _font; }
    const OverlayTexture& Texture() const { return _texture; }
    /// Grows each time the atlas starts again empty.
    uint32_t Generation() const { return _generation; }
    /// Glyphs held now.
    size_t Count() const { return _glyphs.size(); }

private:
    /// Room for a w × h picture, starting again empty when there is none; false when it can never fit.
    bool Place(glm::ivec2 size, glm::ivec2& at);
    void Clear();

    Font& _font;
    OverlayTexture _texture;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    Font::Bitmap _bitmap;  // reused for each new glyph
    glm::ivec2 _shelf{0};  // next free spot on the current shelf
    int _shelfHeight = 0;
    uint32_t _generation = 1;
};

}  // namespace tank::ui
