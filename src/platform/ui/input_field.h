#pragma once
// A one-line text box: pressing it takes the keyboard focus; typed UTF-8 text (Input::TextEntered) goes in up to
// the character limit, Backspace takes the last character off (repeating while held), Enter or a press
// elsewhere ends the edit. Shows its text in its text component (as '*' per character for passwords), the
// placeholder while empty, and a blinking caret while focused.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/component.h"
#include "platform/ui/listeners.h"
#include "platform/ui/pointer_handler.h"

namespace tank {
template <class T>
class TypeBuilder;
template <class E>
struct EnumNames;
}  // namespace tank

namespace tank::ui {

class Text;

class InputField : public Component, public PointerHandler {
public:
    enum class ContentType : uint8_t { Standard, Password };

    static constexpr float kRepeatDelaySeconds = 0.5f;
    static constexpr float kRepeatSeconds = 0.05f;
    static constexpr float kBlinkSeconds = 0.53f;

    static void Describe(TypeBuilder<InputField>& type);

    /// The text as typed (never masked).
    const std::string& GetText() const { return _text; }
    /// Replaces the text, cut to the character limit; listeners are not told.
    void SetText(std::string text);
    /// Characters, 0 for no limit. Cuts the text when it is longer.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// What the text component shows: the text, or as many '*' as it has characters.
    std::string DisplayedText() const;

    bool IsFocused() const { return _focused; }
    /// Takes the keyboard focus (through the UI system when there is one).
    void Focus();
    /// Gives the focus up, ending the edit.
    void Unfocus();

    /// Called with the text after each edit by typing.
    Listeners<const std::string&>& OnValueChanged() { return _valueChanged; }
    /// Called with the text when an edit ends (Enter, focus lost).
    Listeners<const std::string&>& OnEndEdit() { return _endEdit; }

    Text* TextComponent() const { return _textComponent.Get(); }
    Text* Placeholder() const { return _placeholder.Get(); }
    void SetTextComponents(Text* text, Text* placeholder);

    bool IsInteractable() const override;
    bool Selectable() const override { return true; }
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override { RefreshDisplay(); }
    void Update() override;
    void OnDisable() override;

private:
    /// Appends typed text, dropping control characters and what goes past the limit; true when it changed.
    bool Insert(std::string_view typed);
    /// Backspace, with key repeat; true when a character went.
    bool HandleBackspace(float seconds);
    void RefreshDisplay();
    void ShowCaret(bool visible);

    Ref<Text> _textComponent;
    Ref<Text> _placeholder;
    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    bool _interactable = true;

    Listeners<const std::string&> _valueChanged;
    Listeners<const std::string&> _endEdit;
    bool _focused = false;
    float _backspaceHeld = 0.0f;
    float _nextRepeat = 0.0f;
    double _blinkStart = 0.0;
};

}  // namespace tank::ui

namespace tank {
template <>
struct EnumNames<ui::InputField::ContentType> {
    static constexpr std::pair<std::string_view, ui::InputField::ContentType> Values[] = {
        {"Standard", ui::InputField::ContentType::Standard}, {"Password", ui::InputField::ContentType::Password}};
};
}  // namespace tank
