// Editing an input field: focus by pressing it, typed UTF-8 within the character limit, backspace with repeat,
// password masking, and the end of an edit.
#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"
#include "ui_fixture.h"

namespace tank::testing {
namespace {

// Builds a text event as typing would deliver it. The copy stops at kTextCapacity bytes and adds
// no terminator, so the text has to fit: a longer one would lose its tail, perhaps in the middle
// of a character.
InputEvent Typed(std::string_view text) {
    InputEvent event;
    event.Kind = InputEvent::Type::Text;
    text.copy(event.Text.data(), InputEvent::kTextCapacity);
    return event;
}

// Builds one field with its two texts as children, and collects the text reported at the end of
// each edit in Ended.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject& canvas = MakeCanvas();
        GameObject& object = MakeUi("Name", canvas, {400, 80}, {0, 0});
        object.AddComponent<ui::Image>();
        Field = &object.AddComponent<ui::InputField>();
        Shown = &MakeUi("Text", object, {400, 80}, {0, 0}).AddComponent<ui::Text>();
        Placeholder = &MakeUi("Placeholder", object, {400, 80}, {0, 0}).AddComponent<ui::Text>();
        Placeholder->SetText("请输入昵称");
        // Without this the field would not know which text shows its content and which one stands
        // in while it is empty.
        Field->SetTextComponents(Shown, Placeholder);
        Field->OnEndEdit().Add([this](const std::string& text) { Ended.push_back(text); });
    }
    // The click is only scripted for the coming frame, so frames have to run before the focus can
    // be checked. A failing ASSERT in here leaves this helper, not the test that called it.
    void FocusByClick() {
        Click(NextFrame(), {640, 360});
        RunFrames(2);
        ASSERT_TRUE(Field->IsFocused());
    }

    // Points to components that belong to their objects; SetUp fills these in again for each test.
    ui::InputField* Field = nullptr;
    ui::Text* Shown = nullptr;
    ui::Text* Placeholder = nullptr;
    std::vector<std::string> Ended;
};

TEST_F(InputFieldTest, TypingEditsTheTextWithinTheLimitAndPasswordsShowStars) {
    struct Row {
        const char* Name;
        int Limit;
        ui::InputField::ContentType Type;
        std::vector<InputEvent> Events;  // one frame each
        std::string Text, Displayed;
    };
    using Type = ui::InputField::ContentType;
    const Row rows[] = {
        {"Chinese and ASCII", 0, Type::Standard, {Typed("金币"), Typed("ab")}, "金币ab", "金币ab"},
        {"the limit counts characters", 3, Type::Standard, {Typed("金币不足")}, "金币不", "金币不"},
        {"backspace takes a whole character",
         0,
         Type::Standard,
         {Typed("a金币"), KeyEvent(Key::Backspace, true)},
         "a金",
         "a金"},
        {"backspace makes room under the limit",
         2,
         Type::Standard,
         {Typed("abc"), KeyEvent(Key::Backspace, true), KeyEvent(Key::Backspace, false), Typed("xy")},
         "ax",
         "ax"},
        {"control characters are dropped", 0, Type::Standard, {Typed("a\tb\n")}, "ab", "ab"},
        {"a password shows one star per character", 0, Type::Password, {Typed("密码12")}, "密码12", "****"},
    };
    for (const Row& row : rows) {
        Field->SetText("");
        Field->SetCharacterLimit(row.Limit);
        Field->SetContentType(row.Type);
        FocusByClick();
        const int64_t first = NextFrame();
        for (size_t i = 0; i < row.Events.size(); ++i) Script.At(first + static_cast<int64_t>(i), row.Events[i]);
        RunFrames(static_cast<int>(row.Events.size()));
        Script.At(NextFrame(), KeyEvent(Key::Backspace, false));
        RunFrames(1);
        EXPECT_EQ(Field->GetText(), row.Text) << row.Name;
        EXPECT_EQ(Field->DisplayedText(), row.Displayed) << row.Name;
        EXPECT_EQ(Shown->GetText(), row.Displayed) << row.Name;
        EXPECT_FALSE(Placeholder->Enabled()) << row.Name;
        Field->Unfocus();
    }
}

// The press deletes at once, then the hold has to last 0.5 s before repeats come every 0.05 s. A
// long frame catches up on the repeats that fell due in it: the last one deletes five characters,
// for 0.55, 0.6, 0.65, 0.7 and 0.75 s, taking eight down to three.
TEST_F(InputFieldTest, HoldingBackspaceRepeatsAfterADelay) {
    Field->SetText("0123456789");
    FocusByClick();
    Script.At(NextFrame(), KeyEvent(Key::Backspace, true));
    RunFrames(1);
    EXPECT_EQ(Field->GetText(), "012345678");
    // Held 0.26 s, then 0.52 s (one repeat at 0.5 s), then 0.78 s (repeats at 0.55 ... 0.75 s).
    RunFrames(1, 0.26f);
    EXPECT_EQ(Field->GetText(), "012345678");
    RunFrames(1, 0.26f);
    EXPECT_EQ(Field->GetText(), "01234567");
    RunFrames(1, 0.26f);
    EXPECT_EQ(Field->GetText(), "012");
}

TEST_F(InputFieldTest, FocusComesWithAPressAndGoesWithEnterOrAPressElsewhereEndingTheEdit) {
    Field->SetText("old");
    // Typing without the focus is dropped and not saved up: the edit below ends with "old!",
    // without a trace of this text.
    Script.At(NextFrame(), Typed("ignored"));
    RunFrames(1);
    EXPECT_EQ(Field->GetText(), "old") << "typing without the focus";
    // The placeholder depends on the text being empty, not on the focus.
    EXPECT_FALSE(Placeholder->Enabled());

    FocusByClick();
    EXPECT_TRUE(Shown->CaretVisible());
    Script.At(NextFrame(), Typed("!"));
    RunFrames(1);
    Click(NextFrame(), {10, 10});  // on nothing
    RunFrames(2);
    EXPECT_FALSE(Field->IsFocused());
    EXPECT_FALSE(Shown->CaretVisible());
    EXPECT_EQ(Ended, (std::vector<std::string>{"old!"}));

    FocusByClick();
    Script.At(NextFrame(), KeyEvent(Key::Enter, true));
    RunFrames(1);
    EXPECT_FALSE(Field->IsFocused());
    // Enter reports the end of an edit even though nothing was typed in it.
    EXPECT_EQ(Ended.size(), 2u);

    Field->SetText("");
    // No frame has run since SetText, so the placeholder has to come back within that call.
    EXPECT_TRUE(Placeholder->Enabled());
    // The same click that gave the focus before must now be refused.
    Field->SetInteractable(false);
    Click(NextFrame(), {640, 360});
    RunFrames(2);
    EXPECT_FALSE(Field->IsFocused()) << "not interactable";
}

// Broken UTF-8 must still make progress. A byte that belongs to no whole character counts as one
// by itself, so "a" with the first two bytes of a three-byte character counts 3, and trimming
// takes off just the last byte.
TEST(Utf8Test, StepsCountsAndTrimsWholeCharacters) {
    struct Row {
        const char* Name;
        std::string Text;
        size_t Count;
        std::string WithoutLast;
    };
    const Row rows[] = {
        {"ASCII", "abc", 3, "ab"},
        {"Chinese", "金币", 2, "金"},
        {"four-byte character", "a\xF0\x9F\x98\x80", 2, "a"},
        {"a stray continuation byte counts as one", "a\x80", 2, "a"},
        {"a cut-off sequence counts byte by byte", "a\xE9\x87", 3, "a\xE9"},
        {"empty", "", 0, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ui::Utf8::Count(row.Text), row.Count) << row.Name;
        std::string trimmed = row.Text;
        // PopBack reports whether it removed something; an empty string stays empty and gives
        // false.
        EXPECT_EQ(ui::Utf8::PopBack(trimmed), !row.Text.empty()) << row.Name;
        EXPECT_EQ(trimmed, row.WithoutLast) << row.Name;
    }
    // Two characters of three bytes each: the result is a length in bytes, fit for cutting the
    // string between characters.
    EXPECT_EQ(ui::Utf8::PrefixBytes("金币不足", 2), 6u);
}

}  // namespace
}  // namespace tank::testing
