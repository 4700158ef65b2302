#pragma once
// Keeps the frame rate acceptable on slow machines: samples the frame rate in small groups of frames and,
// at widely spaced checks, lowers the render scale in at most two steps when the median falls too low.
// The scale never goes up again during a run.
#include <vector>

#include "game/flow/singleton.h"
#include "platform/routines/routine.h"

namespace tank::game {

class DynamicResolutionScaling : public Singleton<DynamicResolutionScaling> {
public:
    /// Frames per frame-rate sample.
    int Granularity = 15;

    void Start() override;
    void Update() override;

    /// Waits `time` seconds of game time, then runs a check.
    Routine RecalcAferTime(float time);
    /// Starts RecalcAferTime on this tuner.
    void RecalcRenderScaleAfterTime(float time);
    /// One check; it schedules the next one.
    void RecalculateScaleFactorBasedOnCurrentFps();

    float CurrentScaleFactor() const { return _currentScaleFactor; }

    static void Describe(TypeBuilder<DynamicResolutionScaling>& type);

private:
    void CalcFPS();
    double CalcAverageFpsSinceLastRecalc();
    void OnScaleFactorChanged();

    float _minScale1 = 0.6f;
    float _minScale2 = 0.6f;
    int _fpsToChangeScale = 25;
    std::vector<double> _times;
    int _counter = 5;
    double _averageFps = 0.0;
    float _currentScaleFactor = 1.0f;
    float _lastTimeToCheck = 0.0f;
    std::vector<double> _fpsSinceLastRecalculate;
    bool _firstTime = true;
};

/// The element of rank (n - 1) / 2 in ascending order (the lower median), by selection; may reorder `values`.
double LowerMedian(std::vector<double>& values);

}  // namespace tank::game
