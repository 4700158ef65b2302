/*
 * Turns a pixel size and a character into a place in one alpha texture. On a miss in the map, Find
 * has the font draw the glyph, Place reserves room on the current shelf, and the coverage is
 * copied in. Place may empty the whole atlas first, after which texture coordinates handed out
 * earlier no longer show their glyphs. Each change to the pixels raises the texture's Version.
 */
#include "platform/ui/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"

namespace tank::ui {
namespace {
// Empty pixels around each picture, so that filtering never picks up a neighbour.
constexpr int kPadding = 1;

// The size fills the upper 32 bits and the character the lower, so no two pairs share a key.
uint64_t Key(int pixelSize, char32_t character) { return (static_cast<uint64_t>(pixelSize) << 32) | character; }
}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas(Font::Shared());
    return atlas;
}

GlyphAtlas::GlyphAtlas(Font& font) : _font(font) {
    _texture.Width = _texture.Height = kSize;
    _texture.PixelFormat = OverlayTexture::Format::Alpha;
    _texture.Pixels.assign(static_cast<size_t>(kSize) * kSize, 0);
}

void GlyphAtlas::Clear() {
    _glyphs.clear();
    std::fill(_texture.Pixels.begin(), _texture.Pixels.end(), uint8_t{0});
    _shelf = glm::ivec2(0);
    _shelfHeight = 0;
    ++_generation;
    ++_texture.Version;
}

bool GlyphAtlas::Place(glm::ivec2 size, glm::ivec2& at) {
    const glm::ivec2 padded = size + 2 * kPadding;
    // With a pixel of padding on each side, 1022 pixels is the longest side that fits.
    if (padded.x > kSize || padded.y > kSize) return false;
    if (_shelf.x + padded.x > kSize) {  // next shelf
        _shelf = {0, _shelf.y + _shelfHeight};
        _shelfHeight = 0;
    }
    if (_shelf.y + padded.y > kSize) {
        Log::Info("UI glyph atlas full with {} glyphs: starting again", _glyphs.size());
        // Clear moves the shelf back to the origin, so the picture lands at (1, 1).
        Clear();
    }
    at = _shelf + kPadding;
    _shelf.x += padded.x;
    _shelfHeight = std::max(_shelfHeight, padded.y);
    return true;
}

GlyphAtlas::Glyph GlyphAtlas::Find(int pixelSize, char32_t character) {
    const uint64_t key = Key(pixelSize, character);
    if (auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    Glyph glyph;
    glyph.Advance = _font.Advance(pixelSize, character);
    glm::ivec2 at(0);
    // A glyph without ink keeps its zero size but is cached with its advance, so a space is not
    // drawn again.
    if (_font.Draw(pixelSize, character, _bitmap) && Place({_bitmap.Width, _bitmap.Height}, at)) {
        for (int y = 0; y < _bitmap.Height; ++y)
            std::memcpy(&_texture.Pixels[static_cast<size_t>(at.y + y) * kSize + at.x],
                        &_bitmap.Coverage[static_cast<size_t>(y) * _bitmap.Width], static_cast<size_t>(_bitmap.Width));
        ++_texture.Version;
        glyph.Size = {_bitmap.Width, _bitmap.Height};
        glyph.Offset = {_bitmap.OffsetX, _bitmap.OffsetY};
        glyph.UvTopLeft = glm::vec2(at) / static_cast<float>(kSize);
        glyph.UvBottomRight = glm::vec2(at + glyph.Size) / static_cast<float>(kSize);
    }
    // Stored only after Place, whose Clear would otherwise erase the new entry.
    return _glyphs.emplace(key, glyph).first->second;
}

}  // namespace tank::ui
