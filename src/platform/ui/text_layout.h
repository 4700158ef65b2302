#pragma once
// Places the characters of a UTF-8 string in a box: lines break at '\n' and, when wrapping, before the first
// character that would cross the box's right edge (after the last space on the line when there is one, else
// between any two characters, which suits Chinese). Lines then align in the box. Pixels throughout, from the
// box's top left with y down, at the pixel size the text is drawn at. Its buffers are kept between builds.
#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/glyph_atlas.h"

namespace tank {
template <class E>
struct EnumNames;
}

namespace tank::ui {

enum class TextAlignment : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class TextLayout {
public:
    struct Settings {
        int PixelSize = 16;
        /// Box size, pixels.
        glm::vec2 Box{0.0f};
        TextAlignment Alignment = TextAlignment::TopLeft;
        bool Wrap = false;
    };
    /// One glyph with ink: its picture's corners in the box (pixels, y down) and in the atlas.
    struct PlacedGlyph {
        glm::vec2 TopLeft{0.0f};
        glm::vec2 BottomRight{0.0f};
        glm::vec2 UvTopLeft{0.0f};
        glm::vec2 UvBottomRight{0.0f};
    };

    /// Lays `text` out, drawing missing glyphs into `atlas`.
    void Build(std::string_view text, const Settings& settings, GlyphAtlas& atlas);
    /// The size `text` would take (as Size() after Build), from the font's advances alone: nothing is drawn and no
    /// glyph is placed.
    glm::vec2 Measure(std::string_view text, const Settings& settings, Font& font);

    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    /// Widest line by the number of lines times the line height, pixels.
    glm::vec2 Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// A line had to break inside a word of letters (a word longer than the box); Chinese breaks anywhere.
    bool BrokeWord() const { return _brokeWord; }
    int LineHeight() const { return _lineHeight; }
    /// Where a caret after the last character goes: the top of its line, pixels from the box's top left.
    glm::vec2 CaretTop() const { return _caret; }
    /// The atlas generation the glyph pictures come from.
    uint32_t Generation() const { return _generation; }

private:
    struct Character {
        char32_t Code = 0;
        float X = 0.0f;  // pen position before it, on one endless line
        GlyphAtlas::Glyph Glyph;
    };
    struct Line {
        size_t First = 0;  // characters [First, End)
        size_t End = 0;
        float Width = 0.0f;
    };

    /// Fills the characters of `text` with their pen positions; glyphs come from `atlas`, or only their advances
    /// from `font` without one.
    void Collect(std::string_view text, int pixelSize, Font& font, GlyphAtlas* atlas);
    void BreakLines(const Settings& settings);
    glm::vec2 LinesSize() const;

    std::vector<Character> _characters;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
    glm::vec2 _size{0.0f};
    glm::vec2 _caret{0.0f};
    int _lineHeight = 0;
    bool _brokeWord = false;
    uint32_t _generation = 0;
};

}  // namespace tank::ui

namespace tank {
template <>
struct EnumNames<ui::TextAlignment> {
    static constexpr std::pair<std::string_view, ui::TextAlignment> Values[] = {
        {"TopLeft", ui::TextAlignment::TopLeft},        {"Top", ui::TextAlignment::Top},
        {"TopRight", ui::TextAlignment::TopRight},      {"Left", ui::TextAlignment::Left},
        {"Center", ui::TextAlignment::Center},          {"Right", ui::TextAlignment::Right},
        {"BottomLeft", ui::TextAlignment::BottomLeft},  {"Bottom", ui::TextAlignment::Bottom},
        {"BottomRight", ui::TextAlignment::BottomRight}};
};
}  // namespace tank
