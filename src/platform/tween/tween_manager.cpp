/*
 * Advances pooled tweens once per frame and ends them on request. Step walks the slots and hands
 * the due ones to Advance, which checks the target, uses up the delay, starts the tween, moves its
 * clock, writes the value, runs the step callbacks and finally completes it. Tweens with a Parent
 * are skipped there, because their sequence plays them. Ending a tween takes two stages: Release
 * zeroes the serial at once, which makes handles stale, and Reclaim later empties the callbacks
 * and frees the slot. Callbacks can end tweens or grow the pool, so code that runs after one
 * checks the serial again and indexes _states afresh.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "platform/core/clock.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_values.h"

namespace tank {
namespace {

// Process-wide, so that no handle from an earlier engine's tweens names a later one.
uint64_t g_nextSerial = 1;

using Kind = TweenState::Kind;

// Gone, or destroyed at the end of this frame: either way the tween must leave it alone.
bool IsGone(const Object* object) { return !object || object->IsDestroying(); }

// Three loops of 0.5 s give 1.5. Infinity for an endless tween means the clamp in Advance never
// bites and the tween never counts as finished.
double TotalSeconds(const TweenState& tween) {
    if (tween.Loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(tween.Duration) * tween.Loops;
}

}  // namespace

TweenManager& TweenManager::Current() {
    if (TweenManager* existing = Existing()) return *existing;
    Engine& engine = Engine::Get();
    return engine.Add(std::unique_ptr<TweenManager>(new TweenManager(engine)));
}

TweenManager* TweenManager::Existing() { return Engine::Exists() ? Engine::Get().Find<TweenManager>() : nullptr; }

TweenManager::TweenManager(Engine& engine) : _clock(engine.GetClock()) {
    // The hook captures this, so the destructor has to remove it while the engine still exists.
    _hook = engine.AddPhaseHook(LoopPhase::Tweens, [this] { Step(_clock.DeltaTime(), _clock.UnscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
    if (Engine::Exists()) Engine::Get().RemovePhaseHook(_hook);
}

TweenId TweenManager::Add(const TweenState& state, TweenExtras extras) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_states.size());
        _states.emplace_back();
        _extras.emplace_back();
        // Every slot may be released and freed in one frame: the lists of them grow here, with the slots.
        _released.reserve(_states.capacity());
        _free.reserve(_states.capacity());
    }
    TweenState& slot = _states[index];
    slot = state;
    slot.Serial = g_nextSerial++;
    // A reused slot can lie below the count that a running Step is still walking, so position
    // alone can't hold a new tween back. Added during step 7, it carries Birth 7 and is skipped;
    // added between steps 7 and 8, it also carries 7 and moves in step 8.
    slot.Birth = _stepIndex;
    slot.DelayLeft = slot.Delay;
    // Read before the move below, which leaves the functions in extras unspecified.
    slot.HasUpdate = extras.Update || extras.FloatUpdate;
    _extras[index] = std::move(extras);
    ++_activeCount;
    return {index, slot.Serial};
}

// A released slot has serial 0 and a reused one has a new serial, so an old id fails the
// comparison in both cases.
TweenState* TweenManager::Find(TweenId id) {
    if (id.IsNull() || id.Index >= _states.size() || _states[id.Index].Serial != id.Serial) return nullptr;
    return &_states[id.Index];
}

TweenExtras* TweenManager::FindExtras(TweenId id) { return Find(id) ? &_extras[id.Index] : nullptr; }

bool TweenManager::IsActive(TweenId id) const {
    return !id.IsNull() && id.Index < _states.size() && _states[id.Index].Serial == id.Serial;
}

void TweenManager::Step(float scaledSeconds, float realSeconds) {
    ++_stepIndex;
    // Tweens added meanwhile land past `count` or carry this step's Birth: they wait for the next step.
    const auto count = static_cast<uint32_t>(_states.size());
    for (uint32_t i = 0; i < count; ++i) {
        const TweenState& tween = _states[i];
        if (tween.Serial == 0 || tween.Parent != 0 || tween.Birth == _stepIndex) continue;
        const float seconds = tween.RealTime ? realSeconds : scaledSeconds;
        // With no time passed the tween is skipped whole: no callbacks run, and a target that has
        // gone is noticed only on a later step.
        if (seconds > 0.0f) Advance(i, seconds);
    }
    Reclaim();
}

bool TweenManager::TargetsAlive(const TweenState& tween, Transform*& driven) const {
    driven = nullptr;
    // A null id means the tween drives no transform, which is fine; an id whose transform no
    // longer resolves means the target has gone.
    if (!tween.Driven.Id().IsNull()) {
        driven = tween.Driven.Get();
        if (!driven || driven->IsDestroying()) return false;
    }
    return tween.Link.IsNull() || !IsGone(Object::Resolve(tween.Link));
}

void TweenManager::Advance(uint32_t index, float seconds) {
    TweenState& tween = _states[index];
    Transform* driven = nullptr;
    if (!TargetsAlive(tween, driven)) {
        Release(index);
        return;
    }
    if (!tween.Started) {
        tween.DelayLeft -= seconds;
        // With 0.010 s of delay left and a 0.016 s frame, DelayLeft becomes -0.006 and the tween
        // starts 0.006 s in.
        if (tween.DelayLeft > 0.0f) return;
        // The part of the frame left after the delay counts towards the tween.
        seconds = -tween.DelayLeft;
        tween.DelayLeft = 0.0f;
        Start(index, driven);
    }
    const double before = tween.Elapsed;
    // Read only after Start, which can replace Duration for speed-based tweens and sequences.
    const double total = TotalSeconds(tween);
    tween.Elapsed = std::min(before + seconds, total);
    const bool finished = tween.Elapsed >= total;
    if (tween.Type == Kind::Sequence) {
        if (!PlaySequence(index, before, tween.Elapsed)) return;
    } else {
        Render(index, driven);
    }
    // False means a callback ended the tween, so its completion must not run.
    if (!FireUpdate(index)) return;
    if (finished) Complete(index);
}

void TweenManager::Start(uint32_t index, Transform* driven) {
    TweenState& tween = _states[index];
    tween.Started = true;
    // The start value has to be captured before Distance measures from it. At speed 4, a distance
    // of 10 gives a Duration of 2.5 s.
    if (driven) TweenValues::CaptureStart(tween, *driven);
    if (tween.SpeedBased) {
        const float speed = tween.Duration;
        tween.Duration = speed > 0.0f ? TweenValues::Distance(tween) / speed : 0.0f;
    }
    if (tween.Type == Kind::Sequence) LayOut(index);
}

// With Duration 2 and 3 loops, Elapsed 5 gives cycle 2 at fraction 0.5. Elapsed 6 would be cycle
// 3, past the last, so it becomes cycle 2 at fraction 1 and the tween rests on its end value.
TweenManager::Cycle TweenManager::CycleAt(const TweenState& tween) const {
    const int64_t last = tween.Loops < 0 ? std::numeric_limits<int64_t>::max() : tween.Loops - 1;
    // Avoids dividing by zero: a tween without length sits at the end of its cycle.
    if (tween.Duration <= 0.0f) return {tween.Loops < 0 ? 0 : last, 1.0f};
    const double duration = tween.Duration;
    // Elapsed is never negative, so truncating is flooring, without the library call.
    const auto index = static_cast<int64_t>(tween.Elapsed / duration);
    if (index > last) return {last, 1.0f};
    return {index, static_cast<float>((tween.Elapsed - static_cast<double>(index) * duration) / duration)};
}

float TweenManager::EasedAt(uint32_t index, int64_t& shift) const {
    const TweenState& tween = _states[index];
    const Cycle cycle = CycleAt(tween);
    // Odd yoyo cycles run in reverse, so a two-loop yoyo finishes at t = 0, back where it began.
    const bool backwards = tween.Loop == LoopType::Yoyo && cycle.Index % 2 == 1;
    const float t = backwards ? 1.0f - cycle.Fraction : cycle.Fraction;
    shift = tween.Loop == LoopType::Incremental ? cycle.Index : 0;
    return tween.UsesCurve ? _extras[index].Curve.Evaluate(t) : Evaluate(tween.Ease, t);
}

void TweenManager::Render(uint32_t index, Transform* driven) {
    if (!driven) return;  // floats publish through FireUpdate; delayed calls and sequences have no value
    int64_t shift = 0;
    const float eased = EasedAt(index, shift);
    TweenValues::Write(_states[index], *driven, eased, shift);
}

bool TweenManager::FireUpdate(uint32_t index) {
    if (!_states[index].HasUpdate) return true;
    const uint64_t serial = _states[index].Serial;
    // This reference survives tweens added by the callbacks, since growing a deque at its end
    // moves no elements. A kill leaves the extras in place until Reclaim, so the running function
    // isn't destroyed under itself.
    TweenExtras& extras = _extras[index];
    if (_states[index].Type == Kind::Float && extras.FloatUpdate) {
        int64_t shift = 0;
        const float eased = EasedAt(index, shift);
        extras.FloatUpdate(TweenValues::FloatAt(_states[index], eased, shift));
        if (!IsLive(index, serial)) return false;
    }
    if (extras.Update) {
        extras.Update();
        if (!IsLive(index, serial)) return false;
    }
    return true;
}

void TweenManager::Complete(uint32_t index) {
    // Released first, so that the callback sees the tween inactive and may start another on the same target.
    Release(index);
    // Still intact after Release, which leaves the extras for Reclaim to clear.
    if (_extras[index].Complete) _extras[index].Complete();
}

void TweenManager::Kill(TweenId id, bool complete) {
    TweenState* tween = Find(id);
    // An update callback run by FinishNow may kill its own tween; returning here prevents endless
    // recursion.
    if (!tween || tween->Finishing) return;
    if (complete) FinishNow(id.Index);
    else Release(id.Index);
}

void TweenManager::FinishNow(uint32_t index) {
    TweenState& tween = _states[index];
    tween.Finishing = true;
    Transform* driven = nullptr;
    if (!TargetsAlive(tween, driven)) {
        // With its target gone the tween ends without a last value or its completion.
        Release(index);
        return;
    }
    if (!tween.Started) {
        tween.DelayLeft = 0.0f;
        Start(index, driven);
    }
    const double before = tween.Elapsed;
    double end = TotalSeconds(tween);
    if (tween.Loops < 0) {
        const double duration = tween.Duration;
        end = duration > 0.0 ? (std::floor(before / duration) + 1.0) * duration : before;
    }
    tween.Elapsed = end;
    if (tween.Type == Kind::Sequence) {
        if (!PlaySequence(index, before, end)) return;
    } else {
        Render(index, driven);
    }
    if (!FireUpdate(index)) return;
    Complete(index);
}

int TweenManager::KillTargeting(ObjectId a, ObjectId b, bool complete) {
    const auto matches = [a, b](ObjectId id) { return !id.IsNull() && (id == a || id == b); };
    std::vector<TweenId> found;
    for (uint32_t i = 0; i < _states.size(); ++i) {
        const TweenState& tween = _states[i];
        if (tween.Serial != 0 && (matches(tween.Driven.Id()) || matches(tween.Link))) {
            found.push_back({i, tween.Serial});
        }
    }
    // Completions may kill or start tweens: each id is checked again when its turn comes.
    int killed = 0;
    for (const TweenId id : found) {
        // A tween ended by an earlier kill in this loop, such as a child released with its
        // sequence, is not counted.
        if (!IsActive(id)) continue;
        Kill(id, complete);
        if (!IsActive(id)) ++killed;
    }
    return killed;
}

void TweenManager::Release(uint32_t index) {
    TweenState& tween = _states[index];
    // A second release would count the tween down twice and list its slot for reuse twice.
    if (tween.Serial == 0) return;
    tween.Serial = 0;
    --_activeCount;
    _released.push_back(index);
    if (tween.Type != Kind::Sequence) return;
    for (const SequenceStep& step : _extras[index].Steps) {
        const TweenState* child = Find(step.Child);
        // Parent holds the sequence's index plus one, so slot 4 owns children whose Parent is 5.
        if (child && child->Parent == index + 1) Release(step.Child.Index);
    }
}

void TweenManager::Reclaim() {
    // Clearing runs destructors of callbacks' captures, which may release more: index, never iterate.
    for (size_t i = 0; i < _released.size(); ++i) {
        const uint32_t index = _released[i];
        _extras[index] = TweenExtras{};
        // Offered for reuse only once cleared, so a tween added by a capture's destructor can't
        // land in a slot still being emptied.
        _free.push_back(index);
    }
    _released.clear();
}

}  // namespace tank
