/*
 * Runs a one-line text box: while focused, Update appends typed characters, applies Backspace,
 * tells listeners, ends the edit on Enter and blinks the caret. Focus normally passes through the
 * UI system's selection, with OnSelect and OnDeselect holding the field's own side of it. The text
 * is kept as UTF-8 and counted in characters, and changes to it reach the text component and
 * placeholder through RefreshDisplay.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"

namespace tank::ui {
namespace {
double Now() { return Engine::Get().GetClock().UnscaledTime(); }
}  // namespace

TANK_REGISTER_COMPONENT(InputField);

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Field("_textComponent", &InputField::_textComponent)
        .Field("_placeholder", &InputField::_placeholder)
        .Field("_text", &InputField::_text)
        .Field("_characterLimit", &InputField::_characterLimit)
        .Field("_contentType", &InputField::_contentType)
        .Field("_interactable", &InputField::_interactable)
        .Method("Focus", &InputField::Focus)
        .Method("Unfocus", &InputField::Unfocus);
}

void InputField::SetText(std::string text) {
    _text = std::move(text);
    // The limit is in characters but resize takes bytes: a limit of 2 on "héllo" keeps 3 bytes, so
    // no character is split.
    if (_characterLimit > 0) _text.resize(Utf8::PrefixBytes(_text, static_cast<size_t>(_characterLimit)));
    RefreshDisplay();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    // Runs the stored text through the cut again; raising the limit later does not bring back what
    // was cut.
    SetText(std::move(_text));
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    RefreshDisplay();
}

void InputField::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) Unfocus();
}

void InputField::SetTextComponents(Text* text, Text* placeholder) {
    _textComponent = Ref<Text>(text);
    _placeholder = Ref<Text>(placeholder);
    RefreshDisplay();
}

std::string InputField::DisplayedText() const {
    if (_contentType == ContentType::Password) return std::string(Utf8::Count(_text), '*');
    return _text;
}

bool InputField::IsInteractable() const { return _interactable && CanvasGroup::InteractableAt(GetGameObject()); }

void InputField::Focus() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (UiSystem* ui = UiSystem::Current()) ui->Select(this);
    else OnSelect();
}

void InputField::Unfocus() {
    if (!_focused) return;
    UiSystem* ui = UiSystem::Current();
    // A selected field is cleared through the UI system, so that the system does not go on holding
    // it as its selection.
    if (ui && ui->Selected() == this) ui->Select(nullptr);
    else OnDeselect();
}

void InputField::OnSelect() {
    _focused = true;
    _backspaceHeld = 0.0f;
    _blinkStart = Now();
    ShowCaret(true);
}

void InputField::OnDeselect() {
    if (!_focused) return;
    // Cleared before the listeners run, so one that calls Unfocus returns at once and the edit
    // ends only once.
    _focused = false;
    ShowCaret(false);
    // Listeners get a reference, so they are given a copy that outlives a SetText or the field's
    // destruction during the call.
    const std::string text = _text;
    _endEdit.Invoke(text);
}

void InputField::OnDisable() { Unfocus(); }

bool InputField::Insert(std::string_view typed) {
    size_t count = Utf8::Count(_text);
    bool changed = false;
    for (size_t index = 0; index < typed.size();) {
        const size_t start = index;
        const char32_t character = Utf8::Next(typed, index);
        if (character < 0x20 || character == 0x7F) continue;
        // Characters dropped above do not count towards the limit: with a limit of 5, "abc" and
        // typed "d", tab, "ef" become "abcde".
        if (_characterLimit > 0 && count >= static_cast<size_t>(_characterLimit)) break;
        _text.append(typed.substr(start, index - start));
        ++count;
        changed = true;
    }
    return changed;
}

bool InputField::HandleBackspace(float seconds) {
    const Input& input = Input::Get();
    if (input.KeyPressed(Key::Backspace)) {
        _backspaceHeld = 0.0f;
        _nextRepeat = kRepeatDelaySeconds;
        return Utf8::PopBack(_text);
    }
    if (!input.KeyHeld(Key::Backspace)) return false;
    _backspaceHeld += seconds;
    bool changed = false;
    // A loop, so a slow frame catches up: going from 0.48 to 0.62 seconds held passes 0.5, 0.55
    // and 0.6 and takes three characters.
    while (_backspaceHeld >= _nextRepeat) {
        _nextRepeat += kRepeatSeconds;
        changed |= Utf8::PopBack(_text);
    }
    return changed;
}

void InputField::Update() {
    if (!_focused || !Input::Exists()) return;
    const Input& input = Input::Get();
    // Both calls run each time, typing first, so a Backspace pressed in the same frame takes off
    // the newest character.
    const bool typed = Insert(input.TextEntered());
    const bool erased = HandleBackspace(Engine::Get().GetClock().UnscaledDeltaTime());
    if (typed || erased) {
        RefreshDisplay();
        _blinkStart = Now();
        const std::string text = _text;
        _valueChanged.Invoke(text);
        // A listener may have ended the edit or destroyed the field; Enter and the caret must then
        // be left alone.
        if (!_focused || IsDestroying()) return;
    }
    if (input.KeyPressed(Key::Enter)) {
        Unfocus();
        return;
    }
    // The caret shows for the first 0.53 of every 1.06 seconds: 0.7 seconds after the last edit it
    // is hidden, at 1.3 it is back.
    ShowCaret(std::fmod(Now() - _blinkStart, 2.0 * kBlinkSeconds) < kBlinkSeconds);
}

void InputField::RefreshDisplay() {
    if (Text* text = _textComponent.Get()) {
        std::string shown = DisplayedText();
        if (shown != text->GetText()) text->SetPlainText(std::move(shown));
    }
    if (Text* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::ShowCaret(bool visible) {
    if (Text* text = _textComponent.Get()) text->SetCaretVisible(visible && _focused);
}

}  // namespace tank::ui
