/*
 * Turns frame durations into a median frame rate and steps the render scale down when that rate
 * falls under the threshold. Update collects unscaled frame times, CalcFPS reduces a group of them
 * to one sample, and each check takes the median of the samples gathered since the last one. Every
 * check schedules its successor, so Start is what sets the chain going.
 */
#include "game/flow/dynamic_resolution_scaling.h"

#include <algorithm>

#include "platform/data/component_registration.h"
#include "platform/render/render_settings.h"

namespace tank::game {
namespace {
constexpr float kFirstCheckSeconds = 2.0f;
constexpr float kSecondCheckSeconds = 5.0f;
constexpr float kLaterCheckSeconds = 20.0f;
constexpr size_t kMaxSamples = 100;
}  // namespace

// Needs at least one value, since size() - 1 would wrap on an empty vector. Fifteen values give
// rank 7, four give rank 1.
double LowerMedian(std::vector<double>& values) {
    const auto rank = values.begin() + static_cast<long>((values.size() - 1) / 2);
    std::nth_element(values.begin(), rank, values.end());
    return *rank;
}

void DynamicResolutionScaling::Start() {
    _times.clear();
    _fpsSinceLastRecalculate.clear();
    // Room for every sample up front: the frames that fill them take nothing from the heap.
    _times.reserve(static_cast<size_t>(std::max({Granularity, _counter, 1})));
    // One slot above the limit, because CalcFPS appends before it drops the oldest: the size
    // touches 101 for a moment.
    _fpsSinceLastRecalculate.reserve(kMaxSamples + 1);
    _currentScaleFactor = 1.0f;
    _firstTime = true;
    Invoke("RecalculateScaleFactorBasedOnCurrentFps", kFirstCheckSeconds);
}

void DynamicResolutionScaling::Update() {
    // Tested before the push, so _times is never empty here. With _counter starting at 5, the
    // sixth Update makes the first sample out of five frames; later groups hold Granularity
    // frames.
    if (_counter <= 0) CalcFPS();
    _times.push_back(Engine::Get().GetClock().UnscaledDeltaTime());
    --_counter;
}

void DynamicResolutionScaling::CalcFPS() {
    // The median is taken over times, not rates, so one long hitch in a group does not move the
    // sample: a median of 0.02 s gives 50.
    _averageFps = 1.0 / LowerMedian(_times);
    _times.clear();
    _fpsSinceLastRecalculate.push_back(_averageFps);
    if (_fpsSinceLastRecalculate.size() > kMaxSamples) _fpsSinceLastRecalculate.erase(_fpsSinceLastRecalculate.begin());
    _counter = Granularity;
}

double DynamicResolutionScaling::CalcAverageFpsSinceLastRecalc() {
    // With fewer than two fresh samples the latest one stands in; it outlives the clear below.
    const double rate = _fpsSinceLastRecalculate.size() >= 2 ? LowerMedian(_fpsSinceLastRecalculate) : _averageFps;
    _fpsSinceLastRecalculate.clear();
    return rate;
}

void DynamicResolutionScaling::RecalculateScaleFactorBasedOnCurrentFps() {
    if (CalcAverageFpsSinceLastRecalc() < _fpsToChangeScale) {
        // At the default 0.6 for both limits the first low check goes from 1.0 to 0.6 and the
        // second branch has nothing left to lower.
        if (_currentScaleFactor > _minScale1) {
            _currentScaleFactor = _minScale1;
            OnScaleFactorChanged();
        } else if (_currentScaleFactor > _minScale2) {
            _currentScaleFactor = _minScale2;
            OnScaleFactorChanged();
        }
    }
    _lastTimeToCheck = static_cast<float>(Engine::Get().GetClock().UnscaledTime());
    Invoke("RecalculateScaleFactorBasedOnCurrentFps", _firstTime ? kSecondCheckSeconds : kLaterCheckSeconds);
    _firstTime = false;
}

void DynamicResolutionScaling::OnScaleFactorChanged() { RenderSettings::SetRenderScale(_currentScaleFactor); }

Routine DynamicResolutionScaling::RecalcAferTime(float time) {
    co_await Wait::Seconds(time);
    RecalculateScaleFactorBasedOnCurrentFps();
}

void DynamicResolutionScaling::RecalcRenderScaleAfterTime(float time) { StartRoutine(RecalcAferTime(time)); }

void DynamicResolutionScaling::Describe(TypeBuilder<DynamicResolutionScaling>& type) {
    type.Inherit<Singleton<DynamicResolutionScaling>>()
        .Field("_minScale1", &DynamicResolutionScaling::_minScale1)
        .Field("_minScale2", &DynamicResolutionScaling::_minScale2)
        .Field("_fpsToChangeScale", &DynamicResolutionScaling::_fpsToChangeScale)
        .Field("Granularity", &DynamicResolutionScaling::Granularity)
        .Method("RecalculateScaleFactorBasedOnCurrentFps",
                &DynamicResolutionScaling::RecalculateScaleFactorBasedOnCurrentFps);
}

TANK_REGISTER_COMPONENT(DynamicResolutionScaling);

}  // namespace tank::game
