#pragma once
// Handles to running tweens: cheap values that name a tween and set it up fluently.
//
//   Tweens::LocalMove(transform, target, 0.25f).SetEase(EaseType::OutBack).SetDelay(0.1f).OnComplete(fn);
//
// A handle outliving its tween is harmless: it reads inactive and its setters do nothing. Set a tween
// up in the frame it is made: its first step reads the start value and begins the delay.
#include <functional>

#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween_state.h"

namespace tank {

class AnimationCurve;
class Object;

/// What every handle can do; `Self` is the handle type the setters hand back.
template <class Self>
class TweenControls {
public:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : _id(id) {}

    /// True until the tween completes or is killed, or its object is destroyed.
    bool IsActive() const;
    /// Ends the tween; with `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false) const;

    /// Waits this many seconds before starting (before the first cycle only).
    Self SetDelay(float seconds);
    /// Plays `count` cycles in all; -1 loops until killed.
    Self SetLoops(int count, LoopType type = LoopType::Restart);
    /// True: runs on real time, unaffected by the time scale. False (default): scaled time.
    Self SetUpdate(bool realTime);
    /// Ties the tween to `owner`: Tweens::Kill(owner) ends it, and it ends untouched once `owner` is gone.
    Self SetLink(const Object& owner);
    /// Runs after every step of the tween.
    Self OnUpdate(std::function<void()> callback);
    /// Runs once the last cycle ends, or on Kill(true).
    Self OnComplete(std::function<void()> callback);

    TweenId Id() const { return _id; }

protected:
    Self& Me() { return static_cast<Self&>(*this); }

    TweenId _id;
};

/// A tween of a value (or a delayed call).
class Tween : public TweenControls<Tween> {
public:
    using TweenControls::TweenControls;

    /// The ease over each cycle; OutQuad unless set.
    Tween SetEase(EaseType ease);
    /// Uses the curve as the ease: its value at the cycle's fraction 0..1 is how far along the tween is.
    Tween SetEase(const AnimationCurve& curve);
    /// The duration given becomes a speed in units (degrees for rotations) per second; the duration is
    /// worked out from the distance when the tween starts.
    Tween SetSpeedBased(bool speedBased = true);
};

/// A timeline of tweens, intervals and callbacks, played and looped as one tween. Add every step
/// before the first frame plays it.
class TweenSequence : public TweenControls<TweenSequence> {
public:
    using TweenControls::TweenControls;

    /// Plays `tween` after everything added so far.
    TweenSequence Append(Tween tween);
    /// Plays `tween` alongside the tween appended or joined last (at the start when there is none).
    TweenSequence Join(Tween tween);
    /// Waits this many seconds after everything added so far.
    TweenSequence AppendInterval(float seconds);
    /// Calls `callback` once everything added so far has played.
    TweenSequence AppendCallback(std::function<void()> callback);
};

extern template class TweenControls<Tween>;
extern template class TweenControls<TweenSequence>;

}  // namespace tank
