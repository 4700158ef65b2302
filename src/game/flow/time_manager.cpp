/*
 * Eases the slow-motion factor with a tween and publishes each step on the event bus. SlowGame and
 * ResumeGame share EaseTo, so a new request replaces the ease still under way.
 */
#include "game/flow/time_manager.h"

#include "game/flow/in_game_events.h"
#include "platform/data/component_registration.h"
#include "platform/events/event_bus.h"
#include "platform/tween/tweens.h"

namespace tank::game {
namespace {
constexpr float kSlowDownSeconds = 0.15f;
constexpr float kSpeedUpSeconds = 0.1f;
}  // namespace

void TimeManager::SlowGame(float destinationTimeScale) { EaseTo(destinationTimeScale, kSlowDownSeconds); }

void TimeManager::ResumeGame() {
    EaseTo(1.0f, kSpeedUpSeconds);
    // Sends the factor held at this moment, not the destination 1; the tween's steps publish the
    // later values.
    Engine::Get().Events().Publish(InGameEvents::OnTimeScaleChanged, _timeScale);
}

void TimeManager::EaseTo(float destination, float seconds) {
    // A new request starts from the factor reached so far; the old tween's completion does not run.
    if (_timeScaleTween.IsActive()) _timeScaleTween.Kill();
    // The step callback captures this, so the tween is linked to the component.
    _timeScaleTween =
        Tweens::Float(_timeScale, destination, seconds, [this](float value) { ApplyStep(value); }).SetLink(*this);
}

void TimeManager::ApplyStep(float value) {
    _timeScale = value;
    Engine::Get().Events().Publish(InGameEvents::OnTimeScaleChanged, value);
}

void TimeManager::Describe(TypeBuilder<TimeManager>& type) {
    type.Inherit<Singleton<TimeManager>>().Field("_timeScale", &TimeManager::_timeScale);
}

TANK_REGISTER_COMPONENT(TimeManager);

}  // namespace tank::game
