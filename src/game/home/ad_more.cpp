/*
 * Starts the reward screen and holds the helpers its parts share. Start first settles which
 * instance stays, then finds the panels, sets up sign-in, wheel and stamina, and starts the
 * regeneration timer. While the component is enabled, a balance event keeps the coin label
 * current. Update does nothing but run the step function stored in `a`, if there is one.
 */
#include "game/home/ad_more.h"

#include <fmt/format.h>

#include "game/flow/in_game_events.h"
#include "game/home/home_coins.h"
#include "game/home/home_find.h"
#include "platform/core/log.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_field_codecs.h"
#include "platform/ui/button.h"

namespace tank::game {

void AdMore::Start() {
    // A copy that is about to go stops here, before it binds buttons or starts a timer.
    if (!KeepOnlyTheSurvivor()) return;
    Transform& own = GetTransform();
    // Both lookups come before the set-up calls; SetUpSignIn gives up if its panel has not been
    // found.
    签到 = HomeFind::Named(own, "签到");
    抽奖 = HomeFind::Named(own, "抽奖");
    SetUpSignIn();
    SetUpWheel();
    SetUpStamina();
    // The timer first fires after a full 120 seconds, so the direct call below credits at once
    // what built up since the last run.
    InvokeRepeating("addTiLi", kRegenerationSeconds, kRegenerationSeconds);
    addTiLi();
    ShowCoins();
}

bool AdMore::KeepOnlyTheSurvivor() {
    std::vector<AdMore*> all;
    FindObjectsOfType(all, true);
    Scene& persistent = Engine::Get().Scenes().PersistentScene();
    for (AdMore* other : all)
        if (other != this && other->GetGameObject().GetScene() == &persistent) {
            // The one from an earlier visit keeps the run's state; this copy of the scene's goes.
            Destroy(GetGameObject());
            return false;
        }
    // Reached only when no other instance is in the persistent scene: this one takes that place
    // and removes the rest.
    for (AdMore* other : all)
        if (other != this) Destroy(other->GetGameObject());
    DontDestroyOnLoad(GetGameObject());
    return true;
}

void AdMore::OnEnable() {
    _balanceChanged = Engine::Get().Events().Subscribe(InGameEvents::CrystalsChanged, [this] { ShowCoins(); });
}

// Ends the subscription whose handler captures `this`, so no balance event reaches a disabled
// component.
void AdMore::OnDisable() { _balanceChanged.Reset(); }

void AdMore::Update() {
    // Calling an empty std::function throws, hence the test.
    if (a) a();
}

void AdMore::isShow(bool show) {
    if (GetTransform().ChildCount() > 0) GetTransform().GetChild(0).GetGameObject().SetActive(show);
}

void AdMore::coinTxtUpdate(int coin) {
    // As 0 stands for "read the store", ShowCoins can pass it, and a true balance of 0 still shows
    // as 0.
    if (ui::Text* label = 金币Txt.Get()) label->SetText(fmt::format("{}", coin != 0 ? coin : HomeCoins::Balance()));
}

void AdMore::Notice(Transform* panel, std::string_view name) {
    if (panel) Popup::Open(HomeFind::Object(*panel, name));
}

void AdMore::Bind(Transform* under, std::string_view name, std::function<void()> action) {
    // A null `under` ends in the same warning as an unknown name, so callers can pass a lookup's
    // result unchecked.
    Transform* found = under ? HomeFind::Named(*under, name) : nullptr;
    ui::Button* button = found ? found->GetGameObject().GetComponent<ui::Button>() : nullptr;
    if (!button) {
        Log::Warning("AdMore: no button '{}'", name);
        return;
    }
    button->AddListener(std::move(action));
}

void AdMore::Describe(TypeBuilder<AdMore>& type) {
    type.Field("签到金币", &AdMore::签到金币)
        .Field("抽奖金币", &AdMore::抽奖金币)
        .Field("defaultTiLi", &AdMore::defaultTiLi)
        .Field("体力Txt", &AdMore::体力Txt)
        .Field("金币Txt", &AdMore::金币Txt)
        .Field("curve", &AdMore::curve)
        .Method("addTiLi", &AdMore::addTiLi)
        .Method("InveteFun", &AdMore::InveteFun)
        .Method("JudgeSign", &AdMore::JudgeSign)
        .Method("Spin", &AdMore::Spin)
        .Method("AddGrantedStamina", &AdMore::AddGrantedStamina)
        .Method("BuyStaminaWithCoins", &AdMore::BuyStaminaWithCoins);
}

TANK_REGISTER_COMPONENT(AdMore);

}  // namespace tank::game
