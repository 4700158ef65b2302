#include "platform/core/clock.h"

#include <algorithm>

namespace tank {

int Clock::BeginFrame(float realSeconds) {
    const float unscaled = std::clamp(realSeconds, 0.0f, kMaxFrameSeconds);
    ++_frameCount;
    _unscaledDeltaTime = unscaled;
    _deltaTime = unscaled * _timeScale;
    _time += _deltaTime;
    _unscaledTime += _unscaledDeltaTime;

    _fixedAccumulator += _deltaTime;
    // A small tolerance so that 50 frames of 0.02 s give exactly 50 steps despite rounding.
    int steps = 0;
    while (_fixedAccumulator + 1e-7 >= kFixedStepSeconds) {
        _fixedAccumulator -= kFixedStepSeconds;
        ++steps;
    }
    return steps;
}

void Clock::EndFixedStep() {
    _inFixedStep = false;
    _fixedTime += kFixedStepSeconds;
}

}  // namespace tank
