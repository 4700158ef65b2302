#pragma once
// One sprite's cell of the shared atlas texture, read back pixel by pixel.
#include <cmath>
#include <vector>

#include "platform/ui/sprite_atlas.h"

namespace tank::testing {

class AtlasCell {
public:
    explicit AtlasCell(ui::Sprite sprite) : _texture(ui::SpriteAtlas::Shared().Texture()) {
        const ui::SpriteAtlas::Entry& entry = ui::SpriteAtlas::Shared().Get(sprite);
        // Entries sample half a texel inside their cells.
        _left = static_cast<int>(std::lround(entry.UvTopLeft.x * _texture.Width - 0.5f));
        _top = static_cast<int>(std::lround(entry.UvTopLeft.y * _texture.Height - 0.5f));
        _size = static_cast<int>(entry.Size.x);
    }
    int Size() const { return _size; }
    int Left() const { return _left; }
    int Top() const { return _top; }
    const uint8_t* Pixel(int x, int y) const {
        return &_texture.Pixels[(static_cast<size_t>(_top + y) * _texture.Width + _left + x) * 4];
    }
    int Alpha(int x, int y) const { return Pixel(x, y)[3]; }
    long Ink() const {
        long sum = 0;
        for (int y = 0; y < _size; ++y)
            for (int x = 0; x < _size; ++x) sum += Alpha(x, y);
        return sum;
    }
    /// Pixels drawn in a colour other than white (the ones an Image's colour would not tint cleanly).
    int Tinted() const {
        int tinted = 0;
        for (int y = 0; y < _size; ++y)
            for (int x = 0; x < _size; ++x) {
                const uint8_t* pixel = Pixel(x, y);
                if (pixel[3] > 0 && (pixel[0] != 255 || pixel[1] != 255 || pixel[2] != 255)) ++tinted;
            }
        return tinted;
    }
    /// Coverage averaged over blocks of block × block pixels, 0..1, as the picture looks when shrunk.
    std::vector<float> Shrunk(int block) const {
        const int side = _size / block;
        std::vector<float> coverage(static_cast<size_t>(side) * side, 0.0f);
        for (int y = 0; y < _size; ++y)
            for (int x = 0; x < _size; ++x)
                coverage[static_cast<size_t>(y / block) * side + x / block] += Alpha(x, y) / 255.0f / (block * block);
        return coverage;
    }

private:
    const OverlayTexture& _texture;
    int _left = 0, _top = 0, _size = 0;
};

}  // namespace tank::testing
