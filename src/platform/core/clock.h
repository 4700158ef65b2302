#pragma once
// The engine's clocks. The loop advances them once per frame; physics steps advance the fixed clock.
#include <cstdint>

namespace tank {

class Clock {
public:
    /// Length of one physics step, seconds.
    static constexpr float kFixedStepSeconds = 0.02f;
    /// A frame longer than this (a stall, a debugger stop) counts as this long, seconds.
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

    /// Scaled seconds of the current frame (0 while the time scale is 0).
    float DeltaTime() const { return _deltaTime; }
    /// Real seconds of the current frame, unaffected by the time scale.
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    /// Scaled seconds since start, this frame included.
    double Time() const { return _time; }
    /// Real seconds since start, this frame included.
    double UnscaledTime() const { return _unscaledTime; }
    /// Scaled seconds of physics simulated so far.
    double FixedTime() const { return _fixedTime; }
    float FixedDeltaTime() const { return kFixedStepSeconds; }
    /// Frames begun since start; the first frame is 1.
    int64_t FrameCount() const { return _frameCount; }
    /// Engine-wide scale of game time: 0 freezes every scaled clock, 1 is normal speed.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    /// True while physics steps run.
    bool InFixedStep() const { return _inFixedStep; }

    /// Starts a frame that lasted `realSeconds`; returns how many physics steps it owes.
    int BeginFrame(float realSeconds);
    void BeginFixedStep() { _inFixedStep = true; }
    void EndFixedStep();

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _fixedTime = 0.0;
    double _fixedAccumulator = 0.0;
    int64_t _frameCount = 0;
    float _timeScale = 1.0f;
    bool _inFixedStep = false;
};

}  // namespace tank
