/*
 * Works out a button's feedback once a frame, in LateUpdate. The button's own state and a raycast
 * at the pointer give hovered and pressed, and from these follow the click sound, the colours and
 * the scale. Awake has to run first, since it fetches the button and the resting scale that later
 * frames work from; without a button a frame does nothing.
 */
#include "game/home/button_feel.h"

#include <algorithm>

#include "game/content/game_sounds.h"
#include "platform/audio/sound_manager.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace tank::game {
namespace {

constexpr Color kNormal{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kHover{1.1f, 1.1f, 1.1f, 1.0f};
constexpr Color kPressed{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Color kDisabled{1.0f, 1.0f, 1.0f, 0.45f};

/// The topmost widget under the pointer is `button` or a part of it: nothing covers it there.
bool UnderPointer(const Transform& button) {
    auto* system = Engine::Get().Find<ui::UiSystem>();
    if (!system || !Input::Exists()) return false;
    const glm::vec2 at = ui::ScreenFromPointer(Input::Get().PointerPosition(), static_cast<float>(Screen::Size().y));
    const ui::Graphic* top = system->Raycast(at);
    // The raycast may hit a label or icon inside the button, so the walk climbs through the
    // parents until it meets the button or runs out.
    for (const Transform* part = top ? &top->GetTransform() : nullptr; part; part = part->Parent())
        if (part == &button) return true;
    return false;
}

}  // namespace

void ButtonFeel::Awake() {
    _button = GetGameObject().GetComponent<ui::Button>();
    _restScale = GetTransform().LocalScale();
}

void ButtonFeel::LateUpdate() {
    ui::Button* button = _button.Get();
    if (!button) return;
    const bool interactable = button->IsInteractable();
    _hovered = interactable && UnderPointer(GetTransform());
    const bool pressed = interactable && button->IsPressed();
    // Compares with last frame's press, so a button held for many frames clicks once.
    if (pressed && !_wasPressed) SoundManager::Current().PlayOneShot(GameSounds::kClick);
    _wasPressed = pressed;
    button->SetColors(_hovered ? kHover : kNormal, kPressed, kDisabled);
    const float target = pressed ? kPressedScale : 1.0f;
    // Capped at 1 so that a long frame lands on the target instead of passing it: 0.02 s gives a
    // step of 0.48, and anything above about 0.042 s goes the whole way.
    const float step = std::min(1.0f, kScaleRate * Engine::Get().GetClock().UnscaledDeltaTime());
    Transform& transform = GetTransform();
    const glm::vec3 scale = transform.LocalScale();
    transform.SetLocalScale(scale + (_restScale * target - scale) * step);
}

void ButtonFeel::Describe(TypeBuilder<ButtonFeel>&) {}

TANK_REGISTER_COMPONENT(ButtonFeel);

}  // namespace tank::game
