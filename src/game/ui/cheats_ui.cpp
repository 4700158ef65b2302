/*
 * Gates a panel on the active state its object had at wake-up and toggles its contents by counted
 * taps, while the data actions are passed on to the game's managers. The run-wide flag is only
 * stored and reported here.
 */
#include "game/ui/cheats_ui.h"

#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"

namespace tank::game {
namespace {
constexpr float kShownAlpha = 0.99f;
bool g_allowed = false;
}  // namespace

void CheatsUi::AllowInThisRun(bool allowed) { g_allowed = allowed; }

bool CheatsUi::AllowedInThisRun() { return g_allowed; }

void CheatsUi::OnAwake() {
    UIViewWrapper::OnAwake();
    // Read once: activating the object later does not lift the block in ShowView.
    _canShowView = GetGameObject().ActiveSelf();
}

void CheatsUi::ShowView(bool force) {
    if (_canShowView) UIViewWrapper::ShowView(force);
}

void CheatsUi::OnTap() {
    if (++_counter < kTapsToToggle) return;
    // Reset before the canvas is looked up, so each third tap starts a new count even without a
    // canvas.
    _counter = 0;
    ui::CanvasGroup* contents = _mainCanvas.Get();
    if (!contents) return;
    // A half-faded 0.5 counts as hidden, so the toggle brings it to full opacity.
    const bool show = contents->Alpha() <= kShownAlpha;
    contents->SetAlpha(show ? 1.0f : 0.0f);
    // Hidden buttons must not be pressed by chance: a stray tap there would wipe the save.
    contents->SetBlocksRaycasts(show);
    contents->SetInteractable(show);
}

void CheatsUi::ClearData() {
    if (GameManager* levels = GameManager::Instance()) levels->ClearData();
}

void CheatsUi::AddCrystals() { PlayerData::Instance().AddCrystals(1); }

void CheatsUi::Describe(TypeBuilder<CheatsUi>& type) {
    type.Inherit<UIViewWrapper>()
        .Field("_goldToAdd", &CheatsUi::_goldToAdd)
        .Field("_mainCanvas", &CheatsUi::_mainCanvas)
        .Method("OnTap", &CheatsUi::OnTap)
        .Method("ClearData", &CheatsUi::ClearData)
        .Method("AddCrystals", &CheatsUi::AddCrystals);
}

TANK_REGISTER_COMPONENT(CheatsUi);

}  // namespace tank::game
