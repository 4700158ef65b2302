// Texts shown in the chosen language: translated when shown while the written text stays, never translated when
// plain, and fitted to their box when the translation is longer: shrunk, then wrapped at the smallest size.
#include <gtest/gtest.h>

#include "platform/i18n/mo_builder.h"
#include "platform/i18n/translations.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace tank::testing {
namespace {

using i18n::Translations;

// Each label is measured in the written language first, then the test catalogue is switched on and
// the same label is asked again, with no frame run in between. The chosen language is static
// state: SetUp registers the catalogue without choosing it, the tests switch it on with Use, and
// TearDown goes back to the written texts so that the next test starts from them. Line height
// stands for font size here, so a lower one means that the text was shrunk.
class TranslatedTextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The catalogue is built once and stays alive across tests, while every SetUp registers it
        // again under the same name.
        static const std::vector<uint8_t> catalog = BuildMo({
            {"开火", "Fire"},
            {"领取", "Claim the reward of this level now"},
            {"复活", "Revive"},
            {"调试", "Debug"},
            {"关卡{}", "Level {}"},
            {"还需要五百金币才能解锁", "Five hundred more coins to unlock"},
        });
        Translations::Register("en-test", catalog);
        _canvas = &MakeCanvas();
    }
    void TearDown() override {
        Translations::UseWritten();
        UiTest::TearDown();
    }
    ui::Text& MakeText(const std::string& text, glm::vec2 box, bool wrap = true) {
        ui::Text& label = MakeUi("Label", *_canvas, box, {0, 0}).AddComponent<ui::Text>();
        label.SetText(text);
        label.SetFontSize(40.0f);
        label.SetAlignment(ui::TextAlignment::TopLeft);
        label.SetWrap(wrap);
        return label;
    }
    /// Line height of the layout as drawn: it follows the pixel size the text is drawn at.
    static int DrawnLineHeight(ui::Text& text) { return text.Layout().LineHeight(); }

private:
    GameObject* _canvas = nullptr;
};

TEST_F(TranslatedTextTest, TheScreenShowsTheTranslationWhileTheWrittenTextStays) {
    ui::Text& label = MakeText("开火", {300, 60});
    const int writtenHeight = DrawnLineHeight(label);
    const float writtenWidth = label.Layout().Size().x;
    ASSERT_TRUE(Translations::Use("en-test"));
    EXPECT_EQ(label.GetText(), "开火");
    EXPECT_EQ(label.ShownText(), "Fire");
    EXPECT_EQ(DrawnLineHeight(label), writtenHeight) << "a translation that fits keeps its size";
    EXPECT_NE(label.Layout().Size().x, writtenWidth) << "laid out again in the new language";

    // The catalogue does hold this text, as "Revive", so seeing it unchanged shows that plain text
    // skips the lookup.
    label.SetPlainText("复活");
    EXPECT_EQ(label.ShownText(), "复活") << "a plain text (a name, a number) is never translated";
    // FormatText is called while en-test is in use and yields the written "关卡7" together with the
    // shown "Level 7". The shown half is fixed at that moment, so going back to the written
    // language below does not change it.
    label.SetBuiltText(i18n::FormatText("关卡{}", 7));
    EXPECT_EQ(label.GetText(), "关卡7");
    EXPECT_EQ(label.ShownText(), "Level 7");
    Translations::UseWritten();
    EXPECT_EQ(label.ShownText(), "Level 7") << "a built text keeps the language it was built in";
}

TEST_F(TranslatedTextTest, ALongerTranslationShrinksUntilItFitsItsBox) {
    struct Row {
        const char* Name;
        const char* Text;
        glm::vec2 Box;
        bool Wrap;
    };
    const Row rows[] = {
        {"one line, wrapping off", "领取", {300, 60}, false},
        {"wrapping on, two lines", "领取", {300, 110}, true},
    };
    for (const Row& row : rows) {
        ui::Text& label = MakeText(row.Text, row.Box, row.Wrap);
        // This has to be measured before the switch, as the baseline for both the shrinking and
        // the return to full size.
        const int written = DrawnLineHeight(label);
        ASSERT_TRUE(Translations::Use("en-test"));
        const ui::TextLayout& layout = label.Layout();
        EXPECT_LT(layout.LineHeight(), written) << row.Name;
        // For a box 300 wide the limit is 300 - 2 * 10 = 280, plus half a pixel for rounding.
        EXPECT_LE(layout.Size().x, row.Box.x - 2 * 0.25f * 40.0f + 0.5f)
            << row.Name << ": a quarter of its size clear of each side";
        EXPECT_LE(layout.Size().y, row.Box.y + 0.5f) << row.Name;
        // Half is taken in whole numbers and one more pixel is allowed for rounding: a written
        // height of 47 gives a floor of 22.
        EXPECT_GE(layout.LineHeight(), written / 2 - 1) << row.Name << ": no smaller than half its size";
        // This also prepares the next row, whose baseline must be taken from the written text.
        Translations::UseWritten();
        EXPECT_EQ(DrawnLineHeight(label), written) << row.Name << ": the written text keeps its size";
    }
}

TEST_F(TranslatedTextTest, ATranslationTooLongEvenAtTheSmallestSizeWrapsThereAndOverflowsOnlyWhenThatIsNotEnough) {
    ui::Text& label = MakeText("领取", {150, 100}, false);
    const int written = DrawnLineHeight(label);
    ASSERT_TRUE(Translations::Use("en-test"));
    const ui::TextLayout& layout = label.Layout();
    // Wrapping is off for this label, yet the translation is wrapped once the smallest size is
    // reached.
    EXPECT_GT(layout.LineCount(), 1);
    EXPECT_NEAR(layout.LineHeight(), written / 2.0f, 2.0f);
    // The limit here is the full box width of 150, without the clear sides the test above asks
    // for.
    EXPECT_LE(layout.Size().x, 150.5f);
    EXPECT_FALSE(label.Overflows()) << "two lines at half size fit";

    // At half size a line is still about 20 high or more, so a box 30 high holds only one, and the
    // sentence does not fit in a width of 90.
    ui::Text& cramped = MakeText("领取", {90, 30}, false);
    EXPECT_TRUE(cramped.Overflows()) << "too long even wrapped at half size";
    Translations::UseWritten();
    // A line at size 40 is taller than this box of 30, yet the written text does not count as
    // overflowing.
    EXPECT_FALSE(cramped.Overflows()) << "the written text is laid out as its box was made for it";
}

TEST_F(TranslatedTextTest, AWordIsShrunkRatherThanBrokenAcrossLines) {
    // Two Chinese characters fit the box; the English word would wrap inside itself at the full size.
    ui::Text& label = MakeText("调试", {90, 100});
    ASSERT_TRUE(Translations::Use("en-test"));
    const ui::TextLayout& layout = label.Layout();
    // A break inside "Debug" would give two lines and set BrokeWord; one line without it shows
    // that the size gave way instead.
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_FALSE(layout.BrokeWord());
    EXPECT_FALSE(label.Overflows());
}

TEST_F(TranslatedTextTest, TheRoomTheWrittenTextTakesBeyondItsBoxIsTheTranslationsToo) {
    // Written to wrap over several lines of a narrow box, which it overflows downwards.
    ui::Text& label = MakeText("还需要五百金币才能解锁", {130, 40});
    const ui::TextLayout& writtenLayout = label.Layout();
    // Size and line height are copied out before the switch, because the label is laid out anew
    // for the translation.
    const glm::vec2 room = writtenLayout.Size();
    // The test means something only if the written text really overflows: eleven characters, three
    // to a line, make four lines of at least 40 each in a box 40 high.
    ASSERT_GT(room.y, 40.0f);
    const int written = writtenLayout.LineHeight();
    ASSERT_TRUE(Translations::Use("en-test"));
    const ui::TextLayout& layout = label.Layout();
    EXPECT_LT(layout.LineHeight(), written);
    EXPECT_LE(layout.Size().y, room.y + 0.5f);
}

}  // namespace
}  // namespace tank::testing
