#pragma once
// The game's own slow-motion factor. The engine's time scale is left alone: movers and combat timers
// multiply their per-step amounts by TimeScale() instead.
#include "game/flow/singleton.h"
#include "platform/tween/tween.h"

namespace tank::game {

class TimeManager : public Singleton<TimeManager> {
public:
    /// The factor in force; 1 is normal speed.
    float TimeScale() const { return _timeScale; }
    /// Eases the factor to `destinationTimeScale` over 0.15 s.
    void SlowGame(float destinationTimeScale);
    /// Eases the factor back to 1 over 0.1 s.
    void ResumeGame();

    static void Describe(TypeBuilder<TimeManager>& type);

private:
    void EaseTo(float destination, float seconds);
    void ApplyStep(float value);

    float _timeScale = 1.0f;
    Tween _timeScaleTween;
};

}  // namespace tank::game
