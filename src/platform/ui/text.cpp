/*
 * Lays out a label in screen pixels and turns the result into mesh rectangles in its local units.
 * Layout() and Populate() both go through Refresh(), which rebuilds the cached layout only when
 * its inputs differ from those of the last build. PixelScale() links the two spaces: sizes are
 * multiplied by it on the way into the layout and divided by it on the way out.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/data/component_registration.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_mesh.h"

namespace tank::ui {
namespace {

// Exact comparison is enough, as Refresh rounds the box to whole pixels and PixelSize is an
// integer.
bool SameSettings(const TextLayout::Settings& a, const TextLayout::Settings& b) {
    return a.PixelSize == b.PixelSize && a.Box == b.Box && a.Alignment == b.Alignment && a.Wrap == b.Wrap;
}

}  // namespace

TANK_REGISTER_COMPONENT(Text);

void Text::Describe(TypeBuilder<Text>& type) {
    type.Inherit<Graphic>()
        .Field("_text", &Text::_text)
        .Field("_fontSize", &Text::_fontSize)
        .Field("_alignment", &Text::_alignment)
        .Field("_wrap", &Text::_wrap);
}

float Text::PixelScale() const {
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// A font size of 40 at scale 1.5 gives 60; tiny or negative sizes are held at 1.
int Text::PixelSize() const { return std::max(1, static_cast<int>(std::lround(_fontSize * PixelScale()))); }

void Text::Refresh(glm::vec2 box) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const TextLayout::Settings settings{PixelSize(), glm::round(box), _alignment, _wrap};
    // _laidOut forces the first build, when an empty text would otherwise match the empty
    // _laidText.
    if (_laidOut && _laidText == _text && SameSettings(settings, _laidSettings) &&
        _layout.Generation() == atlas.Generation())
        return;
    _layout.Build(_text, settings, atlas);
    _laidText = _text;
    _laidSettings = settings;
    _laidOut = true;
}

const TextLayout& Text::Layout() {
    const RectTransform* rect = Rect();
    Refresh(rect ? rect->Rect().Size() * PixelScale() : glm::vec2(0.0f));
    return _layout;
}

glm::vec2 Text::PreferredSize() {
    // Measured on its own, so the drawn layout stays cached.
    TextLayout measure;
    measure.Build(_text, {PixelSize(), glm::vec2(0.0f), TextAlignment::TopLeft, false}, GlyphAtlas::Shared());
    return measure.Size() / PixelScale();
}

void Text::Populate(UiMesh& mesh, float alpha) {
    const RectTransform* rectTransform = Rect();
    if (!rectTransform) return;
    const glm::u8vec4 color = UiMesh::Bytes(DrawnColor(alpha));
    // Invisible text returns before any layout work, so the cache may be stale afterwards.
    if (color.w == 0) return;
    const RectTransform::Frame frame = RectTransform::FrameOf(GetGameObject());
    const float scale = PixelScale();
    // Has to run before the glyphs and caret position are read below.
    Refresh(frame.Rect.Size() * scale);
    const glm::vec2 topLeft(frame.Rect.Min.x, frame.Rect.Max.y);
    // Layout pixels (y down from the top left) to local units (y up).
    const auto local = [&](glm::vec2 pixels) { return topLeft + glm::vec2(pixels.x, -pixels.y) / scale; };
    const OverlayTexture& texture = GlyphAtlas::Shared().Texture();
    for (const TextLayout::PlacedGlyph& glyph : _layout.Glyphs()) {
        const glm::vec2 a = local(glyph.TopLeft), b = local(glyph.BottomRight);
        // Flipping y makes b the lower corner, so the minimum takes x from a and y from b.
        mesh.AddRect(texture, frame.ToRoot, {{a.x, b.y}, {b.x, a.y}}, glyph.UvTopLeft, glyph.UvBottomRight, color);
    }
    if (_caretVisible) {
        // In layout pixels: a 56-pixel line gives a width of 4, and lines of 28 or less give 2.
        const float width = std::max(2.0f, _layout.LineHeight() / 14.0f);
        const glm::vec2 top = local(_layout.CaretTop());
        const glm::vec2 bottom = local(_layout.CaretTop() + glm::vec2(width, static_cast<float>(_layout.LineHeight())));
        const SpriteAtlas::Entry& white = SpriteAtlas::Shared().Get(Sprite::None);
        mesh.AddRect(SpriteAtlas::Shared().Texture(), frame.ToRoot, {{top.x, bottom.y}, {bottom.x, top.y}},
                     white.UvTopLeft, white.UvBottomRight, color);
    }
}

}  // namespace tank::ui
