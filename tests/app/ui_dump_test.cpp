// What --dump-ui writes: the active elements of the screen canvases with their kind, text, whether they show and
// their rectangle in window pixels from the top left; inactive ones and world canvases are left out.
#include "app/ui_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/i18n/mo_builder.h"
#include "platform/i18n/translations.h"
#include "platform/ui/ui_fixture.h"

namespace tank::testing {
namespace {

// Each test loads a small scene from JSON, asks app::UiDump::Describe for the dump, and looks up
// entries by their path, such as "Canvas/Caption". The first covers which elements are listed and
// what is said of them, the second how texts appear under a translation. The language in use is
// state outside the fixture, so TearDown goes back to the written texts before the base class
// cleans up, even when a test stops early at a failed ASSERT.
class UiDumpTest : public UiTest {
protected:
    void TearDown() override {
        i18n::Translations::UseWritten();
        UiTest::TearDown();
    }
};

// Finds the entry by its exact path, or returns null if the dump has none, which is how the tests
// check that something is left out. The pointer leads into dump, so dump must outlive it; a
// temporary must not be passed if the result is kept.
const nlohmann::json* Element(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& element : dump.at("elements"))
        if (element.at("path") == path) return &element;
    return nullptr;
}

TEST_F(UiDumpTest, ActiveElementsAreListedWithKindTextVisibilityAndTopLeftRectangle) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"_referenceResolution": [1280, 720]}}],
         "children": [
            {"name": "Caption", "components": [{"type": "RectTransform", "fields": {"_anchorMin": [0, 1],
                "_anchorMax": [0, 1], "_pivot": [0, 1], "_sizeDelta": [200, 50], "_anchoredPosition": [24, -24]}},
                {"type": "Text", "fields": {"_text": "关卡1"}}]},
            {"name": "Faded", "components": [{"type": "RectTransform", "fields": {"_sizeDelta": [10, 10]}},
                {"type": "CanvasGroup", "fields": {"_alpha": 0}}, {"type": "Image", "fields": {"_sprite": "RoundedRect"}}]},
            {"name": "Claim", "components": [{"type": "RectTransform", "fields": {"_sizeDelta": [100, 40]}},
                {"type": "Image"}, {"type": "Button", "fields": {"_interactable": false}}]},
            {"name": "Off", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
        {"name": "Bar", "components": [{"type": "Canvas", "fields": {"_renderMode": "World"}},
            {"type": "RectTransform"}], "children": [
            {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})"));
    const nlohmann::json dump = app::UiDump::Describe();
    // The screen has the size of the canvas's reference resolution, so the rectangles below can be
    // read straight from the scene's numbers.
    EXPECT_EQ(dump.at("screen"), nlohmann::json::array({1280, 720}));

    const nlohmann::json* caption = Element(dump, "Canvas/Caption");
    ASSERT_NE(caption, nullptr) << dump.dump(1);
    EXPECT_EQ(caption->at("kind"), "Text");
    EXPECT_EQ(caption->at("text"), "关卡1");
    EXPECT_EQ(caption->at("shown"), true);
    // Anchor and pivot are both the parent's top left corner, and scene y points up, so the offset
    // [24, -24] means 24 right and 24 down. The dump counts y downwards, which makes it 24, 24
    // with the size unchanged.
    EXPECT_EQ(caption->at("rect"), nlohmann::json::array({24.0, 24.0, 200.0, 50.0}));
    const nlohmann::json* faded = Element(dump, "Canvas/Faded");
    ASSERT_NE(faded, nullptr);
    // Zero alpha does not remove an element: it stays in the list, marked as not shown, unlike the
    // inactive "Off" below.
    EXPECT_EQ(faded->at("shown"), false) << "fully transparent";
    EXPECT_EQ(faded->at("sprite"), "RoundedRect");
    const nlohmann::json* claim = Element(dump, "Canvas/Claim");
    ASSERT_NE(claim, nullptr);
    // The object has an Image as well as a Button, and the button decides its kind.
    EXPECT_EQ(claim->at("kind"), "Button");
    EXPECT_EQ(claim->at("interactable"), false);
    EXPECT_EQ(Element(dump, "Canvas/Off"), nullptr);
    EXPECT_EQ(Element(dump, "Bar/Fill"), nullptr) << "world canvases are not the screen's";
}

TEST_F(UiDumpTest, TextsAreWrittenAsShownInTheChosenLanguageWithTranslationsThatOverflowMarked) {
    // Static, so the catalog's bytes stay alive after the test, as does the name registered for
    // them.
    static const std::vector<uint8_t> catalog =
        BuildMo({{"领取", "Claim"}, {"复活", "Revive with all the coins you have and more besides"}});
    i18n::Translations::Register("en-dump-test", catalog);
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"_referenceResolution": [1280, 720]}}],
         "children": [
            {"name": "Claim", "components": [{"type": "RectTransform", "fields": {"_sizeDelta": [200, 50]}},
                {"type": "Text", "fields": {"_text": "领取", "_fontSize": 40}}]},
            {"name": "Revive", "components": [{"type": "RectTransform", "fields": {"_sizeDelta": [80, 40]}},
                {"type": "Text", "fields": {"_text": "复活", "_fontSize": 40}}]}]}]})"));
    ASSERT_TRUE(i18n::Translations::Use("en-dump-test"));
    // The same scene is dumped twice with only the language switched in between, so any difference
    // comes from the translation.
    const nlohmann::json dump = app::UiDump::Describe();
    i18n::Translations::UseWritten();
    const nlohmann::json written = app::UiDump::Describe();
    const nlohmann::json* claim = Element(dump, "Canvas/Claim");
    const nlohmann::json* revive = Element(dump, "Canvas/Revive");
    ASSERT_TRUE(claim && revive) << dump.dump(1);
    EXPECT_EQ(claim->at("text"), "Claim");
    // A short word at size 40 fits its 200 by 50 box, and the key is then absent rather than
    // false.
    EXPECT_FALSE(claim->contains("overflows"));
    // The long sentence cannot fit an 80 by 40 box at that size. Reading with a default of false
    // makes a missing key fail the check instead of throwing.
    EXPECT_EQ(revive->value("overflows", false), true) << revive->dump();
    EXPECT_EQ(Element(written, "Canvas/Revive")->at("text"), "复活");
    EXPECT_FALSE(Element(written, "Canvas/Revive")->contains("overflows")) << "as written, it is laid out as made";
}

}  // namespace
}  // namespace tank::testing
