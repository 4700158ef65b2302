/*
 * Turns a string into positioned glyphs in three passes: Collect gives each character a pen
 * position on one endless line, BreakLines cuts that run into index ranges, and Build aligns the
 * ranges in the box. Measure shares the first two passes but stops at the size, so both break
 * lines by the same rules. All passes work on the same member buffers, so a Measure call discards
 * the glyphs of an earlier Build; Text keeps separate layouts for measuring and drawing.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/utf8.h"

namespace tank::ui {
namespace {

/// 0, 0.5 or 1: how far into the spare room a line (x) or the block of lines (y) goes.
glm::vec2 AlignmentFactors(TextAlignment alignment) {
    // Relies on the enum's order: Center is 4, giving column 1 and row 1, so 0.5 and 0.5;
    // BottomLeft is 6, giving 0 and 1.
    const int index = static_cast<int>(alignment);
    // Three alignments to a row: the column is the horizontal factor, the row the vertical one.
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

// U+3000 is the full-width space of CJK text. The no-break space is not listed, so no line breaks
// after it.
bool IsSpace(char32_t code) { return code == ' ' || code == '\t' || code == 0x3000; }

/// Characters of alphabetic scripts, which break only at spaces; CJK starts at U+2E80.
bool IsLetter(char32_t code) { return code > ' ' && code < 0x2E80 && !IsSpace(code); }

}  // namespace

void TextLayout::Collect(std::string_view text, int pixelSize, Font& font, GlyphAtlas* atlas) {
    _characters.clear();
    _lines.clear();
    _glyphs.clear();
    float pen = 0.0f;
    char32_t previous = 0;
    for (size_t index = 0; index < text.size();) {
        const char32_t code = Utf8::Next(text, index);
        if (code == '\n') {
            _characters.push_back({code, pen, {}});
            // A newline takes no width, and no kerning is applied across it.
            previous = 0;
            continue;
        }
        // Kerning moves the pen before the position is stored, so X already includes it.
        if (previous) pen += static_cast<float>(font.Kerning(pixelSize, previous, code));
        GlyphAtlas::Glyph glyph;
        if (atlas) glyph = atlas->Find(pixelSize, code);
        else glyph.Advance = font.Advance(pixelSize, code);
        _characters.push_back({code, pen, glyph});
        pen += static_cast<float>(glyph.Advance);
        previous = code;
    }
}

glm::vec2 TextLayout::LinesSize() const {
    glm::vec2 size{0.0f, static_cast<float>(_lineHeight * static_cast<int>(_lines.size()))};
    for (const Line& line : _lines) size.x = std::max(size.x, line.Width);
    return size;
}

// Leaves the size, caret and generation of the last Build as they were; the result is only in the
// return value and BrokeWord.
glm::vec2 TextLayout::Measure(std::string_view text, const Settings& settings, Font& font) {
    const int pixelSize = std::max(settings.PixelSize, 1);
    _lineHeight = font.LineHeight(pixelSize);
    Collect(text, pixelSize, font, nullptr);
    BreakLines(settings);
    return LinesSize();
}

void TextLayout::Build(std::string_view text, const Settings& settings, GlyphAtlas& atlas) {
    Font& font = atlas.GetFont();
    const int pixelSize = std::max(settings.PixelSize, 1);
    _lineHeight = font.LineHeight(pixelSize);
    // Noted before Collect so that a change made while it draws glyphs can be detected afterwards.
    _generation = atlas.Generation();
    Collect(text, pixelSize, font, &atlas);
    // A glyph drawn into a fresh atlas may have pushed out those found before it: find them all again.
    if (atlas.Generation() != _generation) {
        _generation = atlas.Generation();
        for (Character& character : _characters)
            if (character.Code != '\n') character.Glyph = atlas.Find(pixelSize, character.Code);
    }
    BreakLines(settings);

    const glm::vec2 factors = AlignmentFactors(settings.Alignment);
    _size = LinesSize();
    // Negative when the lines are taller than the box: 140 in a box of 100, centred, starts at -20
    // and sticks out evenly at both ends.
    const float top = std::round((settings.Box.y - _size.y) * factors.y);
    for (size_t lineIndex = 0; lineIndex < _lines.size(); ++lineIndex) {
        const Line& line = _lines[lineIndex];
        const float lineTop = top + static_cast<float>(lineIndex * _lineHeight);
        const float left = std::round((settings.Box.x - line.Width) * factors.x);
        // After a trailing newline, or for an empty text, the last line begins one past the last
        // character, so there is no position to read.
        const float start = line.First < _characters.size() ? _characters[line.First].X : 0.0f;
        for (size_t i = line.First; i < line.End; ++i) {
            const GlyphAtlas::Glyph& glyph = _characters[i].Glyph;
            // Glyphs without a picture, such as spaces, only take up room through the pen
            // positions.
            if (glyph.Size.x <= 0) continue;
            const glm::vec2 at(left + _characters[i].X - start + glyph.Offset.x, lineTop + glyph.Offset.y);
            _glyphs.push_back({at, at + glm::vec2(glyph.Size), glyph.UvTopLeft, glyph.UvBottomRight});
        }
        if (lineIndex + 1 == _lines.size()) {
            float end = start;
            // Uses the line's real end, not its Width, so the caret moves on when a trailing space
            // is typed.
            if (line.End > line.First) end = _characters[line.End - 1].X + _characters[line.End - 1].Glyph.Advance;
            _caret = {left + end - start, lineTop};
        }
    }
}

void TextLayout::BreakLines(const Settings& settings) {
    // Zero stands for no limit, so a box of zero width does not wrap either.
    const float limit = settings.Wrap ? settings.Box.x : 0.0f;
    Line line;
    _brokeWord = false;
    size_t lastSpace = 0;  // one past the last space of the line; 0 when none
    const auto finish = [this](Line& finished, size_t end) {
        finished.End = end;
        // Spaces at the end of a line take no room.
        size_t inked = end;
        while (inked > finished.First && IsSpace(_characters[inked - 1].Code)) --inked;
        finished.Width = inked > finished.First ? _characters[inked - 1].X + _characters[inked - 1].Glyph.Advance -
                                                      _characters[finished.First].X
                                                : 0.0f;
        _lines.push_back(finished);
    };
    for (size_t i = 0; i < _characters.size(); ++i) {
        const Character& character = _characters[i];
        if (character.Code == '\n') {
            finish(line, i);
            // The newline belongs to neither line, and one at the very end still opens an empty
            // last line.
            line = Line{i + 1};
            lastSpace = 0;
            continue;
        }
        if (IsSpace(character.Code)) {
            // Spaces never cause a break themselves; they may hang over the right edge.
            lastSpace = i + 1;
            continue;
        }
        const float right = character.X + character.Glyph.Advance - _characters[line.First].X;
        // The test on i keeps at least one character on a line, even if the box is narrower than
        // that character.
        if (limit > 0.0f && right > limit && i > line.First) {
            // With advances of 10 and a limit of 35, "ab cd" reaches 40 at 'c' and breaks after
            // the space: the lines are "ab " with width 20 and "cd" with width 20.
            const size_t next = lastSpace > line.First ? lastSpace : i;
            // Text::FitTo rejects a size on this flag, so it is set only when both neighbours of
            // the break are letters.
            if (next == i && IsLetter(character.Code) && IsLetter(_characters[i - 1].Code)) _brokeWord = true;
            finish(line, next);
            line = Line{next};
            lastSpace = 0;
        }
    }
    // Runs for an empty text too, so there is always a line to carry the caret.
    finish(line, _characters.size());
}

}  // namespace tank::ui
