/*
 * Polls input once per update and flips one help panel, which is built from its template on the
 * first request and reused afterwards. The panel is marked to survive scene loads, so it can open
 * over any later screen.
 */
#include "app/controls_help_key.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/data/template_library.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/view.h"

namespace tank::app {

void ControlsHelpKey::Update() {
    if (!Input::Exists()) return;
    const Input& input = Input::Get();
    // The && looks for a focused field only after a "?" was typed, so ordinary frames do not
    // search the scene.
    const bool asked = input.KeyPressed(Key::F1) || input.PadPressed(GamepadButton::Back) ||
                       (input.TextEntered().find('?') != std::string_view::npos && !TypingInAField());
    if (asked) Toggle();
}

void ControlsHelpKey::Toggle() {
    // A failed template load leaves `_view` empty, so the next press tries again. The first call
    // also ends in Toggle, so the panel must start hidden for that press to show it.
    if (!_view.Get()) {
        Result<TemplateRef> help = TemplateLibrary::Current().Get("ControlsHelp");
        if (!help) {
            Log::Error("{}", help.Message());
            return;
        }
        GameObject& made = Instantiate((*help)->Prototype());
        DontDestroyOnLoad(made);
        Transform* panel = made.GetTransform().Find("Panel");
        ui::View* view = panel ? panel->GetGameObject().GetComponent<ui::View>() : nullptr;
        if (!view) {
            Log::Error("templates/ControlsHelp.json: no Panel view");
            return;
        }
        _view = *view;
    }
    _view.Get()->Toggle();
}

bool ControlsHelpKey::TypingInAField() {
    std::vector<ui::InputField*> fields;
    FindObjectsOfType(fields);
    for (const ui::InputField* field : fields)
        if (field->IsFocused()) return true;
    return false;
}

}  // namespace tank::app
