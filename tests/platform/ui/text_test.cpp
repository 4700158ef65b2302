// Text measured and laid out with the UI font (or the fixed advances without one): sizes, wrapping, alignment,
// the caret's place and the glyph cache.
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui_fixture.h"

namespace tank::testing {
namespace {

// Labels are built by MakeText on one canvas per test and then asked directly for their size,
// pixel size or layout; no frame has to run in between. The font size is 40 throughout, and most
// expectations are ranges around it because exact advances depend on the font in use. InkBounds
// reduces a layout to the rectangle its glyphs cover, which the wrapping and alignment tests
// compare with the box.
class TextTest : public UiTest {
protected:
    ui::Text& MakeText(const std::string& text, glm::vec2 box, ui::TextAlignment alignment, float size = 40.0f) {
        ui::Text& label = MakeUi("Label", Canvas(), box, {0, 0}).AddComponent<ui::Text>();
        label.SetText(text);
        label.SetFontSize(size);
        label.SetAlignment(alignment);
        return label;
    }
    // The canvas is made on first use and then shared, so a test may call MakeText as often as it
    // likes.
    GameObject& Canvas() {
        if (!_canvas) _canvas = &MakeCanvas();
        return *_canvas;
    }
    /// Bounds of the drawn glyphs, pixels from the box's top left.
    static std::pair<glm::vec2, glm::vec2> InkBounds(const ui::TextLayout& layout) {
        // The bounds start inside out so that the first glyph sets both corners. A layout without
        // glyphs would return them that way, so callers pass text with ink.
        glm::vec2 min(1e9f), max(-1e9f);
        for (const auto& glyph : layout.Glyphs()) {
            min = glm::min(min, glyph.TopLeft);
            max = glm::max(max, glyph.BottomRight);
        }
        return {min, max};
    }

private:
    GameObject* _canvas = nullptr;
};

TEST_F(TextTest, ChineseCharactersMeasureAboutOneEmAndLatinLettersLess) {
    ui::Text& chinese = MakeText("金币不足", {1000, 100}, ui::TextAlignment::TopLeft);
    const glm::vec2 size = chinese.PreferredSize();
    // Four characters at size 40 should be about 160 wide, and 10 percent leaves 144 to 176.
    EXPECT_NEAR(size.x, 4 * 40.0f, 4 * 40.0f * 0.1f);
    EXPECT_GE(size.y, 40.0f);
    EXPECT_LT(size.y, 40.0f * 1.6f);
    ui::Text& latin = MakeText("abcd", {1000, 100}, ui::TextAlignment::TopLeft);
    EXPECT_LT(latin.PreferredSize().x, size.x * 0.8f);
    ui::Text& twoLines = MakeText("金币\n不足", {1000, 100}, ui::TextAlignment::TopLeft);
    EXPECT_FLOAT_EQ(twoLines.PreferredSize().y, 2 * size.y);
    EXPECT_LT(twoLines.PreferredSize().x, size.x);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheScreensPixelsSoADenseWindowGetsSharperNotBlurrierText) {
    ui::Text& label = MakeText("关卡1", {400, 100}, ui::TextAlignment::TopLeft);
    EXPECT_EQ(label.PixelSize(), 40);
    Screen::SetSize(Screen::kHeadlessSize * 2);  // the same window on a display of twice the pixel density
    EXPECT_EQ(label.PixelSize(), 80);
    // The screen size is static and outlives the test. The checks above are EXPECTs, which do not
    // return early, so this reset is reached even when one fails.
    Screen::Reset();
}

TEST_F(TextTest, LinesWrapAtTheBoxWidthBetweenChineseCharactersOrAfterTheLastSpace) {
    struct Row {
        const char* Name;
        std::string Text;
        float Width;
        int Lines;
        bool BrokeWord;
    };
    // At size 40 a Chinese character is about 40 wide.
    const Row rows[] = {
        {"Chinese breaks anywhere", "还需要五百金币才能解锁", 130, 4, false},
        {"words break at spaces", "coins needed", 150, 2, false},
        {"a word longer than the box breaks inside", "aaaaaaaaaaaaaaaa", 150, 3, true},
        {"fits on one line", "金币", 400, 1, false},
    };
    // In the first row a width of 130 holds three characters of about 40, so eleven characters
    // need four lines. With wrapping off the same text has to come back as a single line, whatever
    // the box width.
    for (const Row& row : rows) {
        ui::Text& label = MakeText(row.Text, {row.Width, 400}, ui::TextAlignment::TopLeft);
        const ui::TextLayout& layout = label.Layout();
        EXPECT_EQ(layout.LineCount(), row.Lines) << row.Name;
        EXPECT_EQ(layout.BrokeWord(), row.BrokeWord) << row.Name;
        EXPECT_LE(InkBounds(layout).second.x, row.Width + 1.0f) << row.Name;
        label.SetWrap(false);
        EXPECT_EQ(label.Layout().LineCount(), 1) << row.Name;
    }
    // The second line of "coins needed" starts with its word at the left edge.
    ui::Text& words = MakeText("coins needed", {150, 400}, ui::TextAlignment::TopLeft);
    const auto& glyphs = words.Layout().Glyphs();
    // The first glyph whose top lies more than half a line down is taken as the start of the
    // second line.
    const auto secondLine = std::find_if(glyphs.begin(), glyphs.end(), [&](const auto& glyph) {
        return glyph.TopLeft.y > words.Layout().LineHeight() * 0.5f;
    });
    ASSERT_NE(secondLine, glyphs.end());
    // The space at which the line broke must not indent the next word.
    EXPECT_LT(secondLine->TopLeft.x, 10.0f);
}

TEST_F(TextTest, AlignmentPlacesTheInkInTheBox) {
    struct Row {
        ui::TextAlignment Alignment;
        glm::vec2 Where;  // 0, 0.5 or 1 across and down the spare room
    };
    const glm::vec2 box(600, 300);
    for (const Row& row : {Row{ui::TextAlignment::TopLeft, {0, 0}}, Row{ui::TextAlignment::Center, {0.5f, 0.5f}},
                           Row{ui::TextAlignment::BottomRight, {1, 1}}, Row{ui::TextAlignment::Top, {0.5f, 0}}}) {
        const ui::TextLayout& layout = MakeText("金币", box, row.Alignment).Layout();
        // Where is the share of the spare room that comes before the text. Two characters are
        // about 80 wide, which leaves 520 of the 600: the ink starts near 0 for TopLeft, 260 for
        // Center and 520 for BottomRight.
        const glm::vec2 spare = box - layout.Size();
        const auto [min, max] = InkBounds(layout);
        // Ink sits inside the text's own box, a few pixels within its edges.
        EXPECT_NEAR(min.x, spare.x * row.Where.x, 8.0f) << static_cast<int>(row.Alignment);
        EXPECT_NEAR(max.y, spare.y * row.Where.y + layout.Size().y, 16.0f) << static_cast<int>(row.Alignment);
    }
}

TEST_F(TextTest, TheCaretFollowsTheLastCharacterAndGlyphsAreDrawnOnce) {
    ui::Text& label = MakeText("", {600, 100}, ui::TextAlignment::TopLeft);
    EXPECT_EQ(label.Layout().CaretTop(), glm::vec2(0, 0));
    label.SetText("ab");
    const float afterTwo = label.Layout().CaretTop().x;
    label.SetText("abab");
    // Repeating the same two letters should double the caret's distance; 2 pixels are allowed for
    // rounding.
    EXPECT_NEAR(label.Layout().CaretTop().x, 2 * afterTwo, 2.0f);

    ui::GlyphAtlas& atlas = ui::GlyphAtlas::Shared();
    MakeText("锁定的关卡", {600, 100}, ui::TextAlignment::TopLeft).Layout();
    // The atlas is shared and may already hold glyphs from other labels, so the test compares it
    // before and after instead of expecting fixed counts. All four characters of the second label
    // occur in the first, at the same size.
    const uint32_t version = atlas.Texture().Version;
    const size_t glyphs = atlas.Count();
    MakeText("关卡锁定", {600, 100}, ui::TextAlignment::TopLeft).Layout();
    EXPECT_EQ(atlas.Texture().Version, version) << "the same characters come from the cache";
    EXPECT_EQ(atlas.Count(), glyphs);
}

}  // namespace
}  // namespace tank::testing
