/*
 * Keeps a label's written and shown text apart, lays the shown one out in screen pixels and turns
 * the result into mesh rectangles in local units. Populate and Layout both go through Refresh,
 * which rebuilds the cached layout only when its inputs differ from those of the last build.
 * Refresh has FitTo choose the pixel size and wrapping by trial measurements; Overflows asks FitTo
 * the same question without touching the cache.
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

/// Share of the size a translation keeps clear of each side of its box.
constexpr float kSideMargin = 0.25f;

// Box can be compared exactly because Refresh rounds it to whole pixels before it gets here.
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
        .Field("_wrap", &Text::_wrap)
        .Field("_bestFit", &Text::_bestFit)
        .Field("_minFontScale", &Text::_minFontScale);
}

// The translation is looked up on every call and not stored, so Refresh notices a different result
// by comparing it with the text it last laid out.
std::string_view Text::ShownText() const {
    return _hasShown ? std::string_view(_shown) : i18n::Translations::Translate(_text);
}

void Text::SetText(std::string text) {
    _text = std::move(text);
    _shown.clear();
    _hasShown = false;
}

void Text::SetBuiltText(i18n::BuiltText text) {
    _text = std::move(text.Written);
    _shown = std::move(text.Shown);
    _hasShown = true;
}

void Text::SetPlainText(std::string text) {
    // Copied before the move below, which leaves the parameter's content unspecified. With both
    // strings equal, FitTo never shrinks a plain text.
    _shown = text;
    _text = std::move(text);
    _hasShown = true;
}

float Text::PixelScale() const {
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

int Text::PixelSize() const { return std::max(1, static_cast<int>(std::lround(_fontSize * PixelScale()))); }

Text::Fit Text::FitTo(std::string_view shown, TextLayout::Settings settings, TextLayout& measure) const {
    // Text that shows as written, and a box without area, keep their settings and count as
    // fitting.
    if (!_bestFit || shown == _text || settings.Box.x <= 0.0f || settings.Box.y <= 0.0f) return {settings, true};
    Font& font = GlyphAtlas::Shared().GetFont();
    // A translation keeps clear of its box's sides, as the written text usually does; room the written text
    // takes beyond its box (or its sides) was meant for it, so the shown one may take it too.
    const glm::vec2 box(std::max(settings.Box.x - 2.0f * kSideMargin * settings.PixelSize, 0.0f), settings.Box.y);
    // Half a pixel of slack absorbs float rounding. At 40 pixels a box 300 wide leaves 300 - 2 *
    // 0.25 * 40 = 280; if the written text measures 320 wide, the room is 320.5.
    const glm::vec2 room = glm::max(box, measure.Measure(_text, settings, font)) + glm::vec2(0.5f);
    const auto fits = [&](int pixelSize, bool wrap) {
        TextLayout::Settings trial = settings;
        trial.PixelSize = pixelSize;
        trial.Wrap = wrap;
        // Only the trials wrap at the narrowed width; the settings returned keep the full box.
        trial.Box.x = box.x;
        const glm::vec2 size = measure.Measure(shown, trial, font);
        return size.x <= room.x && size.y <= room.y && !measure.BrokeWord();
    };
    if (fits(settings.PixelSize, settings.Wrap)) return {settings, true};
    const int least =
        std::clamp(static_cast<int>(std::lround(settings.PixelSize * _minFontScale)), 1, settings.PixelSize);
    // The largest size that fits, by bisection: a smaller size never takes more room.
    int low = least, high = settings.PixelSize - 1;
    // If even the smallest size fails, that size is used with wrapping turned on, and Fits tells
    // whether this helped. When least equals the full size, this branch is taken too, so the loop
    // below starts with low no greater than high.
    if (!fits(low, settings.Wrap)) {
        settings.PixelSize = least;
        settings.Wrap = true;
        return {settings, fits(least, true)};
    }
    while (low < high) {
        // low is always a size that fits. Rounding the middle up guarantees progress: with low 20
        // and high 21, rounding down would try 20 again and never end.
        const int middle = (low + high + 1) / 2;
        if (fits(middle, settings.Wrap)) low = middle;
        else high = middle - 1;
    }
    settings.PixelSize = low;
    return {settings, true};
}

bool Text::Overflows() const {
    const RectTransform* rect = Rect();
    if (!rect) return false;
    // The box is scaled and rounded as in Refresh, so the answer is about the layout that gets
    // drawn.
    const TextLayout::Settings settings{PixelSize(), glm::round(rect->Rect().Size() * PixelScale()), _alignment, _wrap};
    TextLayout measure;
    return !FitTo(ShownText(), settings, measure).Fits;
}

void Text::Refresh(glm::vec2 box) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const std::string_view shown = ShownText();
    const TextLayout::Settings settings{PixelSize(), glm::round(box), _alignment, _wrap};
    // The generation is part of the check because glyph texture coordinates go stale when the
    // atlas starts afresh, even if the text is unchanged.
    if (_laidOut && _laidText == shown && SameSettings(settings, _laidSettings) &&
        _layout.Generation() == atlas.Generation())
        return;
    _layout.Build(shown, FitTo(shown, settings, _measure).Settings, atlas);
    _laidText = shown;
    // These are the settings before fitting. Storing the fitted ones would make a shrunk text
    // differ on the next call and be laid out every time.
    _laidSettings = settings;
    _laidOut = true;
}

const TextLayout& Text::Layout() {
    const RectTransform* rect = Rect();
    // Without a rectangle the box is zero, which turns off both fitting and wrapping.
    Refresh(rect ? rect->Rect().Size() * PixelScale() : glm::vec2(0.0f));
    return _layout;
}

glm::vec2 Text::PreferredSize() {
    // Measured on its own, so the drawn layout stays cached.
    TextLayout measure;
    measure.Build(ShownText(), {PixelSize(), glm::vec2(0.0f), TextAlignment::TopLeft, false}, GlyphAtlas::Shared());
    return measure.Size() / PixelScale();
}

void Text::Populate(UiMesh& mesh, float alpha) {
    const RectTransform* rectTransform = Rect();
    if (!rectTransform) return;
    const glm::u8vec4 color = UiMesh::Bytes(DrawnColor(alpha));
    if (color.w == 0) return;
    const RectTransform::Frame frame = RectTransform::FrameOf(GetGameObject());
    const float scale = PixelScale();
    Refresh(frame.Rect.Size() * scale);
    // Local y points up, so the top edge is the rectangle's Max.y.
    const glm::vec2 topLeft(frame.Rect.Min.x, frame.Rect.Max.y);
    // Layout pixels (y down from the top left) to local units (y up).
    const auto local = [&](glm::vec2 pixels) { return topLeft + glm::vec2(pixels.x, -pixels.y) / scale; };
    // Refresh has to come first, since it may draw glyphs into this atlas and settles the
    // coordinates used below.
    const OverlayTexture& texture = GlyphAtlas::Shared().Texture();
    for (const TextLayout::PlacedGlyph& glyph : _layout.Glyphs()) {
        const glm::vec2 a = local(glyph.TopLeft), b = local(glyph.BottomRight);
        // a is the top left and b the bottom right; with y up, the rectangle's minimum corner is
        // therefore (a.x, b.y).
        mesh.AddRect(texture, frame.ToRoot, {{a.x, b.y}, {b.x, a.y}}, glyph.UvTopLeft, glyph.UvBottomRight, color);
    }
    if (_caretVisible) {
        // The caret widens with the line height but stays at least 2 pixels: a line of 56 gives 4.
        const float width = std::max(2.0f, _layout.LineHeight() / 14.0f);
        const glm::vec2 top = local(_layout.CaretTop());
        const glm::vec2 bottom = local(_layout.CaretTop() + glm::vec2(width, static_cast<float>(_layout.LineHeight())));
        const SpriteAtlas::Entry& white = SpriteAtlas::Shared().Get(Sprite::None);
        mesh.AddRect(SpriteAtlas::Shared().Texture(), frame.ToRoot, {{top.x, bottom.y}, {bottom.x, top.y}},
                     white.UvTopLeft, white.UvBottomRight, color);
    }
}

}  // namespace tank::ui
