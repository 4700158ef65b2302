/*
 * Builds the level buttons from one template and leads into the levels. Start reads the highest
 * level reached, clones the template, then passes each child of the parent to SetUpButton, which
 * either locks it or gives it a tap listener that calls PlayLevel. Level indices count from 0
 * throughout, while the numbers on the buttons and the scene names count from 1. The home screen's
 * start action reads the same stored level but loads its scene directly, without GameManager.
 */
#include "game/frontend/level_sel_canvas.h"

#include "game/data/preference_keys.h"
#include "game/flow/game_manager.h"
#include "game/flow/ui_manager.h"
#include "game/host/adss.h"
#include "platform/core/color.h"
#include "platform/data/component_registration.h"
#include "platform/data/template_library.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_codec.h"
#include "platform/ui/text.h"

namespace tank::game {
namespace {

constexpr Color kLockedTint{1.0f, 1.0f, 1.0f, levelSelCanvas::kLockedOpacity};

/// Face and number dimmed and the button switched off; the lock mark stays at full strength so it still reads.
void DimLocked(Transform& button) {
    if (auto* click = button.GetGameObject().GetComponent<ui::Button>()) {
        click->SetColors(Color{1.0f, 1.0f, 1.0f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f}, kLockedTint);
        click->SetInteractable(false);
    }
    // The number is a separate Text under the first child, so it gets its own tint; the second
    // child, the lock mark, is left alone.
    if (button.ChildCount() > 0)
        if (auto* number = button.GetChild(0).GetGameObject().GetComponentInChildren<ui::Text>(true))
            number->SetTint(kLockedTint);
}

}  // namespace

void levelSelCanvas::Start() {
    if (UIManager* views = FindObjectOfType<UIManager>()) HideView(views->LoadingUi());
    // With nothing stored this is 0, which leaves just the first level open.
    const int highest = Preferences::Store().GetInt(PreferenceKeys::Level, 0);
    Log::Info("Level select: highest level reached {}", highest);
    Transform* parent = m_levelPar.Get();
    if (!parent || parent->ChildCount() == 0) return;

    GameManager* levels = GameManager::Instance();
    const int maxLevel = levels ? levels->maxLevel : 0;
    const GameObject& templateButton = parent->GetChild(0).GetGameObject();
    // The template stays in place as the button for index 0. If it is the only child and maxLevel
    // is 20, the parent ends up with 21 buttons, indices 0 to 20.
    for (int i = 0; i < maxLevel; ++i) Instantiate(templateButton, parent);
    // A separate pass after the cloning, so the copies are made from a template that has no
    // listener or lock state yet.
    for (int i = 0; i < parent->ChildCount(); ++i) SetUpButton(parent->GetChild(i), i, highest);
}

void levelSelCanvas::SetUpButton(Transform& button, int levelIndex, int highest) {
    if (button.ChildCount() > 0)
        if (auto* number = button.GetChild(0).GetGameObject().GetComponentInChildren<ui::Text>(true))
            number->SetText(std::to_string(levelIndex + 1));
    // With highest at 3, indices 0 to 3 (shown as 1 to 4) are open and index 4 is the first locked
    // one.
    const bool locked = levelIndex > highest;
    if (locked)
        if (auto* image = button.GetGameObject().GetComponent<ui::Image>()) image->SetSprite(b);
    // Set both ways, so an open button hides the mark even if the template shows it.
    if (button.ChildCount() > 1) button.GetChild(1).GetGameObject().SetActive(locked);
    if (locked) {
        DimLocked(button);
        return;
    }
    // The index is captured by value and PlayLevel is static, so the listener does not depend on
    // this component.
    if (auto* click = button.GetGameObject().GetComponent<ui::Button>())
        click->AddListener([levelIndex] { PlayLevel(levelIndex); });
}

void levelSelCanvas::PlayLevel(int levelIndex) {
    ADSS::Ins().ShowCustomAd();
    if (GameManager* manager = GameManager::Instance()) manager->LoadLevel(levelIndex);
}

void levelSelCanvas::Describe(TypeBuilder<levelSelCanvas>& type) {
    type.Field("m_levelPar", &levelSelCanvas::m_levelPar).Field("a", &levelSelCanvas::a).Field("b", &levelSelCanvas::b);
}

void homeSrc::开始游戏() {
    // The stored level counts from 0 and scene names from 1: a stored 4 loads scene "5".
    const int level = Preferences::Store().GetInt(PreferenceKeys::Level, 0);
    Engine::Get().Scenes().LoadScene(std::to_string(level + 1), LoadSceneMode::Single);
}

void homeSrc::Describe(TypeBuilder<homeSrc>& type) { type.Method("开始游戏", &homeSrc::开始游戏); }

TANK_REGISTER_COMPONENT(levelSelCanvas);
TANK_REGISTER_COMPONENT(homeSrc);

}  // namespace tank::game
