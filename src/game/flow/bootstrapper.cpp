/*
 * Prepares the player's record and stored settings in Awake, then has OnEnable set the render
 * scale and move on to level select. Startup and the accept button share PrivacyAndTermsAccepted,
 * which requests the scene whatever its argument and differs only in whether acceptance is
 * recorded.
 */
#include "game/flow/bootstrapper.h"

#include "game/data/player_data.h"
#include "game/flow/dynamic_resolution_scaling.h"
#include "game/flow/scene_names.h"
#include "game/ui/player_settings.h"
#include "platform/data/component_registration.h"
#include "platform/render/render_settings.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/touch_detector.h"

namespace tank::game {
namespace {
constexpr float kEarlyRenderScaleCheckSeconds = 2.0f;
}  // namespace

void Bootstrapper::Awake() {
    PlayerData::Instance();
    PlayerSettings::ApplyStored();
}

void Bootstrapper::OnEnable() {
    RenderSettings::SetRenderScale(1.0f);
    // The tuner is optional; without one no early recheck is requested.
    if (DynamicResolutionScaling* tuner = DynamicResolutionScaling::Instance())
        tuner->RecalcRenderScaleAfterTime(kEarlyRenderScaleCheckSeconds);
    // Passing false goes straight on to the scene load and leaves the stored acceptance untouched.
    PrivacyAndTermsAccepted(false);
    if (UIViewWrapper* loading = _loading.Get()) loading->ShowView(true);
}

void Bootstrapper::PrivacyAndTermsAccepted(bool buttonClicked) {
    PlayerData& record = PlayerData::Instance();
    // An acceptance already on record is not saved again.
    if (buttonClicked && !record.PrivacyAndTermsAccepted) {
        record.PrivacyAndTermsAccepted = true;
        record.Save(false);
    }
    // Additive loading keeps the current scene, and the cover in it, in place.
    Engine::Get().Scenes().LoadScene(SceneNames::kLevelSelect, LoadSceneMode::Additive);
}

void Bootstrapper::OnApplicationPause(bool paused) {
    if (paused) return;
    // Back from a pause: gestures start afresh with the next press.
    if (ui::TouchDetector* touches = FindObjectOfType<ui::TouchDetector>(true)) touches->SetEnabled(true);
}

void Bootstrapper::Describe(TypeBuilder<Bootstrapper>& type) {
    type.Field("_loading", &Bootstrapper::_loading)
        .Method("AcceptPrivacyAndTerms", &Bootstrapper::AcceptPrivacyAndTerms);
}

TANK_REGISTER_COMPONENT(Bootstrapper);

}  // namespace tank::game
