/*
 * Turns each fluent call on a handle into an edit of the tween's record in the running engine's
 * manager. A handle holds just an id, so the tween is looked up afresh on each call and the edit
 * is skipped when nothing live has that id; setters still return the handle, which keeps chains
 * going. Sequence calls pack a SequenceStep and pass it to AddStep, which decides whether to take
 * it.
 */
#include "platform/tween/tween.h"

#include <utility>

#include "platform/tween/animation_curve.h"
#include "platform/tween/tween_manager.h"

namespace tank {
namespace {

// Handles never make a manager: without one there is no tween for them to name.
TweenState* Live(TweenId id) {
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->Find(id) : nullptr;
}

// Finds extras exactly when Live finds a state, as both test the same id; callers check one and
// dereference the other.
TweenExtras* LiveExtras(TweenId id) {
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->FindExtras(id) : nullptr;
}

}  // namespace

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Live(_id) != nullptr;
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    if (TweenManager* manager = TweenManager::Existing()) manager->Kill(_id, complete);
}

template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) {
    if (TweenState* tween = Live(_id); tween && !tween->Started) {
        // A call during the wait begins it again in full: with 0.1 s left, SetDelay(0.5) waits
        // another 0.5 s.
        tween->Delay = seconds > 0.0f ? seconds : 0.0f;
        tween->DelayLeft = tween->Delay;
    }
    return Me();
}

template <class Self>
Self TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (TweenState* tween = Live(_id)) {
        // -5 becomes -1 and 0 becomes 1, so a finite tween's last cycle index, Loops - 1, is never
        // below 0.
        tween->Loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        tween->Loop = type;
    }
    return Me();
}

template <class Self>
Self TweenControls<Self>::SetUpdate(bool realTime) {
    if (TweenState* tween = Live(_id)) tween->RealTime = realTime;
    return Me();
}

template <class Self>
Self TweenControls<Self>::SetLink(const Object& owner) {
    if (TweenState* tween = Live(_id)) tween->Link = owner.Id();
    return Me();
}

template <class Self>
Self TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    if (TweenExtras* extras = LiveExtras(_id)) {
        extras->Update = std::move(callback);
        // FireUpdate tests this flag before it touches the extras, so it must reflect both
        // callbacks; an empty callback here still leaves FloatUpdate running.
        Live(_id)->HasUpdate = extras->Update || extras->FloatUpdate;
    }
    return Me();
}

template <class Self>
Self TweenControls<Self>::OnComplete(std::function<void()> callback) {
    if (TweenExtras* extras = LiveExtras(_id)) extras->Complete = std::move(callback);
    return Me();
}

// The member bodies are in this .cpp, so a new handle type needs its own instantiation here to
// link.
template class TweenControls<Tween>;
template class TweenControls<TweenSequence>;

Tween Tween::SetEase(EaseType ease) {
    if (TweenState* tween = Live(_id)) {
        tween->Ease = ease;
        tween->UsesCurve = false;
    }
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) {
    if (TweenState* tween = Live(_id)) {
        LiveExtras(_id)->Curve = curve;
        tween->UsesCurve = true;
    }
    return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) {
    if (TweenState* tween = Live(_id); tween && !tween->Started) tween->SpeedBased = speedBased;
    return *this;
}

TweenSequence TweenSequence::Append(Tween tween) {
    if (TweenManager* manager = TweenManager::Existing()) {
        SequenceStep step;
        step.Type = SequenceStep::Kind::Append;
        step.Child = tween.Id();
        // An accepted child is marked with its parent, and Step then leaves it to the sequence; a
        // refused tween goes on playing by itself.
        manager->AddStep(_id, std::move(step));
    }
    return *this;
}

TweenSequence TweenSequence::Join(Tween tween) {
    if (TweenManager* manager = TweenManager::Existing()) {
        SequenceStep step;
        step.Type = SequenceStep::Kind::Join;
        step.Child = tween.Id();
        manager->AddStep(_id, std::move(step));
    }
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) {
    if (TweenManager* manager = TweenManager::Existing()) {
        SequenceStep step;
        step.Type = SequenceStep::Kind::Interval;
        // Negative lengths become 0, so an interval can't move the timeline's end backwards.
        step.Seconds = seconds > 0.0f ? seconds : 0.0f;
        manager->AddStep(_id, std::move(step));
    }
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) {
    if (TweenManager* manager = TweenManager::Existing()) {
        SequenceStep step;
        step.Type = SequenceStep::Kind::Callback;
        step.Callback = std::move(callback);
        manager->AddStep(_id, std::move(step));
    }
    return *this;
}

}  // namespace tank
