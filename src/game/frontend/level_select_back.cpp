/*
 * Leads two kinds of input to one scene load: Start attaches a tap listener if the object has a
 * button, and Update polls the keys each frame. GoHome is also registered by name for scene data.
 */
#include "game/frontend/level_select_back.h"

#include "game/flow/scene_names.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"

namespace tank::game {

void LevelSelectBack::Start() {
    // The listener holds a Ref and resolves it at tap time, so a tap that outlives this component
    // does nothing.
    if (auto* button = GetGameObject().GetComponent<ui::Button>())
        button->AddListener([self = Ref<LevelSelectBack>(this)] {
            if (LevelSelectBack* back = self.Get()) back->GoHome();
        });
}

void LevelSelectBack::Update() {
    // Input::Get is reached only once an input system exists.
    if (!Input::Exists()) return;
    const Input& input = Input::Get();
    if (input.KeyPressed(Key::Escape) || input.PadPressed(GamepadButton::B)) GoHome();
}

void LevelSelectBack::GoHome() { Engine::Get().Scenes().LoadScene(SceneNames::kHome); }

void LevelSelectBack::Describe(TypeBuilder<LevelSelectBack>& type) { type.Method("GoHome", &LevelSelectBack::GoHome); }

TANK_REGISTER_COMPONENT(LevelSelectBack);

}  // namespace tank::game
