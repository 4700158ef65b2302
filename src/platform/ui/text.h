#pragma once
// A label: UTF-8 text in the UI font, sized in canvas units and drawn at the canvas's pixel scale so it stays
// sharp (a Transform scale stretches the drawn glyphs without drawing new ones). Aligned in its rectangle,
// wrapping at its width unless told not to; laid out again only when something it depends on changes.
// Its text is written in the game's language and shows translated into the chosen one. A translation that needs
// more room than its rectangle (or than the written text takes, when that is more) shrinks until it fits without
// breaking a word, down to a share of its size, and then wraps; a text that shows as written is laid out as its
// rectangle was made for it.
#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

#include "platform/i18n/translations.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace tank::ui {

class Text : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);

    /// The text as written, whatever language shows.
    const std::string& GetText() const { return _text; }
    /// What the screen shows: the translation of the written text, or the text set to show.
    std::string_view ShownText() const;
    /// A text as written, shown translated.
    void SetText(std::string text);
    /// A text built from a translated pattern.
    void SetBuiltText(i18n::BuiltText text);
    /// A text that is the same in every language (numbers, names, what the player typed): never translated.
    void SetPlainText(std::string text);
    /// Canvas units (about the height of a capital plus descender).
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    /// A bar after the last character, for input fields.
    bool CaretVisible() const { return _caretVisible; }
    void SetCaretVisible(bool visible) { _caretVisible = visible; }

    /// Screen pixels per canvas unit for this text (its canvas's scale factor, 1 without a canvas).
    float PixelScale() const;
    /// The pixel size glyphs are drawn at.
    int PixelSize() const;
    /// Size the text takes on one line per '\n', canvas units.
    glm::vec2 PreferredSize();
    /// The translation shown takes more room than its box leaves it even at its smallest size.
    bool Overflows() const;
    /// The layout as it is drawn now, in pixels from the rectangle's top left (y down).
    const TextLayout& Layout();

    void Populate(UiMesh& mesh, float alpha) override;

private:
    /// Lays out again when the text shown, its size, box, alignment, wrapping or glyph atlas changed.
    void Refresh(glm::vec2 box);
    struct Fit {
        TextLayout::Settings Settings;
        bool Fits = true;
    };
    /// `settings` with the size and wrapping that make `shown` fit, measured in `measure`; Fits is false when
    /// nothing does.
    Fit FitTo(std::string_view shown, TextLayout::Settings settings, TextLayout& measure) const;

    std::string _text;
    std::string _shown;
    bool _hasShown = false;  // _shown holds what shows; else the translation of _text does
    bool _bestFit = true;
    float _minFontScale = 0.5f;
    float _fontSize = 40.0f;
    TextAlignment _alignment = TextAlignment::Center;
    bool _wrap = true;
    bool _caretVisible = false;

    TextLayout _layout;
    TextLayout _measure;  // buffers of the fitting
    std::string _laidText;
    TextLayout::Settings _laidSettings;
    bool _laidOut = false;
};

}  // namespace tank::ui
