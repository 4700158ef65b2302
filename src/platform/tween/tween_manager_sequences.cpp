// Sequences: a timeline of child tweens, intervals and callbacks that the sequence plays as one tween.
//
// A child reads its start value when the timeline first reaches it, so a step that follows another on
// the same target starts where that one ended. Steps are visited in the order they were added (in
// reverse when a yoyo cycle plays backwards), so of two steps touching one target the later one wins.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/core/log.h"
#include "platform/tween/tween_manager.h"

namespace tank {
namespace {

using Kind = TweenState::Kind;
using StepKind = SequenceStep::Kind;

bool IsChild(const SequenceStep& step) { return step.Type == StepKind::Append || step.Type == StepKind::Join; }

// A timeline needs every step's length up front.
void FitIntoTimeline(TweenState& child) {
    if (child.Loops < 0) {
        Log::Warning("A tween in a sequence can't loop forever; it plays once");
        child.Loops = 1;
    }
    if (child.SpeedBased) {
        Log::Warning("A tween in a sequence can't be speed-based; its speed is taken as seconds");
        child.SpeedBased = false;
    }
}

}  // namespace

void TweenManager::AddStep(TweenId sequence, SequenceStep step) {
    TweenState* owner = Find(sequence);
    if (!owner || owner->Type != Kind::Sequence) return;
    if (owner->Started) {
        Log::Warning("A tween sequence takes no steps once it has started");
        return;
    }
    if (IsChild(step)) {
        TweenState* child = Find(step.Child);
        if (!child) return;
        if (child->Type == Kind::Sequence || child->Started || child->Parent != 0) {
            Log::Warning("A tween sequence only takes tweens that have not started and are in no sequence");
            return;
        }
        child->Parent = sequence.Index + 1;
    }
    _extras[sequence.Index].Steps.push_back(std::move(step));
}

void TweenManager::LayOut(uint32_t sequence) {
    float end = 0.0f;
    float lastStart = 0.0f;
    for (SequenceStep& step : _extras[sequence].Steps) {
        if (IsChild(step)) {
            TweenState* child = Find(step.Child);
            if (child) FitIntoTimeline(*child);
            step.Span = child ? child->Delay + child->Duration * static_cast<float>(child->Loops) : 0.0f;
            step.Start = step.Type == StepKind::Append ? end : lastStart;
            lastStart = step.Start;
            end = std::max(end, step.Start + step.Span);
        } else {
            step.Start = end;
            if (step.Type == StepKind::Interval) end += step.Seconds;
        }
    }
    _states[sequence].Duration = end;
    _states[sequence].PastCycleStart = false;
}

bool TweenManager::PlaySequence(uint32_t sequence, double before, double after) {
    const uint64_t serial = _states[sequence].Serial;
    const TweenState& state = _states[sequence];
    const double length = state.Duration;
    if (length <= 0.0) {
        // Every step sits at 0: they all play once, on the first step.
        return state.PastCycleStart || PlaySegment(sequence, 0.0f, 0.0f, false);
    }
    const int64_t last = state.Loops < 0 ? INT64_MAX : state.Loops - 1;
    const auto cycleOf = [length, last](double time) {
        return std::min(static_cast<int64_t>(std::floor(time / length)), last);
    };
    const int64_t firstCycle = cycleOf(before);
    const int64_t lastCycle = cycleOf(after);
    for (int64_t cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        if (cycle > firstCycle) StartCycle(sequence);
        const double cycleStart = static_cast<double>(cycle) * length;
        const auto from = static_cast<float>(cycle == firstCycle ? before - cycleStart : 0.0);
        const auto to = static_cast<float>(cycle == lastCycle ? after - cycleStart : length);
        const bool backward = _states[sequence].Loop == LoopType::Yoyo && cycle % 2 == 1;
        const auto span = static_cast<float>(length);
        const bool alive =
            backward ? PlaySegment(sequence, span - from, span - to, true) : PlaySegment(sequence, from, to, false);
        if (!alive || !IsLive(sequence, serial)) return false;
    }
    return true;
}

void TweenManager::StartCycle(uint32_t sequence) {
    if (_states[sequence].Loop == LoopType::Yoyo) return;  // a yoyo turns round where it is
    // A restart (and an incremental loop, which a sequence plays as one) rewinds every step that has
    // played, latest first, so the earliest start values win.
    const uint64_t serial = _states[sequence].Serial;
    const std::vector<SequenceStep>& steps = _extras[sequence].Steps;
    for (size_t i = steps.size(); i-- > 0;) {
        if (!IsChild(steps[i])) continue;
        const TweenState* child = Find(steps[i].Child);
        if (child && child->Started) RenderChild(steps[i].Child, child->Delay);
        if (!IsLive(sequence, serial)) return;
    }
    _states[sequence].PastCycleStart = false;
}

bool TweenManager::PlaySegment(uint32_t sequence, float from, float to, bool backward) {
    const uint64_t serial = _states[sequence].Serial;
    // Steps at the very start of a cycle play once, on its first segment.
    const bool atStart = !backward && !_states[sequence].PastCycleStart;
    _states[sequence].PastCycleStart = true;
    // No step is added once the sequence has started, so the list stays put while callbacks run.
    const std::vector<SequenceStep>& steps = _extras[sequence].Steps;
    const size_t count = steps.size();
    for (size_t k = 0; k < count; ++k) {
        const SequenceStep& step = steps[backward ? count - 1 - k : k];
        if (step.Type == StepKind::Interval) continue;
        if (step.Type == StepKind::Callback) {
            const float at = step.Start;
            const bool crossed = backward ? at < from && at >= to : (at > from || (atStart && at >= from)) && at <= to;
            if (crossed && step.Callback) {
                step.Callback();
                if (!IsLive(sequence, serial)) return false;
            }
            continue;
        }
        const float start = step.Start;
        const float end = start + step.Span;
        const bool reached =
            backward ? end >= to && start < from : start <= to && (end > from || (atStart && end >= from));
        if (!reached) continue;
        const bool alive = RenderChild(step.Child, std::clamp(to - start, 0.0f, step.Span));
        if (!IsLive(sequence, serial)) return false;
        if (alive && !backward && end <= to) {
            // The child's own completion runs each time the timeline passes its end; it stays owned here.
            if (TweenExtras* extras = FindExtras(step.Child); extras && extras->Complete) {
                extras->Complete();
                if (!IsLive(sequence, serial)) return false;
            }
        }
    }
    return true;
}

bool TweenManager::RenderChild(TweenId child, float local) {
    TweenState* tween = Find(child);
    if (!tween) return false;
    Transform* driven = nullptr;
    if (!TargetsAlive(*tween, driven)) {
        Release(child.Index);
        return false;
    }
    float seconds = local - tween->Delay;
    if (seconds < 0.0f) {
        if (!tween->Started) return true;  // still in its delay
        seconds = 0.0f;
    }
    if (!tween->Started) Start(child.Index, driven);
    tween->Elapsed = std::min(static_cast<double>(seconds), static_cast<double>(tween->Duration) * tween->Loops);
    Render(child.Index, driven);
    return FireUpdate(child.Index);
}

}  // namespace tank
