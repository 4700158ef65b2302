#pragma once
// What the tween manager stores for one tween: a plain struct it walks every frame, and the rarely
// read parts (callbacks, a curve, a sequence's steps) kept apart so the walk stays in cache.
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/object.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"

namespace tank {

class Transform;

/// Names one tween of the manager: a slot and the serial the tween got there. Serials are unique for
/// the whole process, so a handle kept past its tween (or its engine) never finds a newer one.
struct TweenId {
    uint32_t Index = 0;
    uint64_t Serial = 0;

    bool IsNull() const { return Serial == 0; }
};

struct TweenState {
    /// What the tween drives.
    enum class Kind : uint8_t {
        Float,  // From.x → To.x, handed to the float callback
        Position,  // world position
        LocalPosition,
        PositionAxis,  // one world axis (Axis), in From.x / To.x
        LocalPositionAxis,  // one local axis (Axis)
        LocalScale,
        LocalRotation,  // quaternions (x, y, z, w), the shortest way
        LocalEulerAngles,  // Euler degrees taken literally, so 0 → 360 is a full turn
        Forward,  // world rotation; To holds the direction until the tween starts
        DelayedCall,  // nothing but time and its completion
        Sequence,  // a timeline of other tweens (TweenExtras::Steps)
    };

    /// 0 while the slot is free.
    uint64_t Serial = 0;
    /// Value of the manager's step counter when made: a tween made during a step waits for the next one.
    uint64_t Birth = 0;
    /// Seconds since the start, delay excluded; double so that endless loops keep their precision.
    double Elapsed = 0.0;

    Ref<Transform> Driven;
    /// An object the tween lives and dies with besides Driven (SetLink).
    ObjectId Link;
    glm::vec4 From{0.0f};
    glm::vec4 To{0.0f};
    /// Rotations: the turn from From to To as (axis, angle in radians), worked out once at the start.
    glm::vec4 Turn{0.0f};

    /// Seconds of one cycle; units per second until a speed-based tween starts.
    float Duration = 0.0f;
    float Delay = 0.0f;
    float DelayLeft = 0.0f;
    /// Cycles to play; -1 plays forever.
    int32_t Loops = 1;
    /// The sequence this tween plays in, as an index + 1; 0 for a tween the manager plays itself.
    uint32_t Parent = 0;

    Kind Type = Kind::Float;
    uint8_t Axis = 0;
    LoopType Loop = LoopType::Restart;
    EaseType Ease = kDefaultEase;
    bool UsesCurve = false;
    /// Has a step callback (TweenExtras::Update or FloatUpdate), so the walk reads the extras only then.
    bool HasUpdate = false;
    bool RealTime = false;
    bool SpeedBased = false;
    bool Started = false;
    /// Set once a sequence has fired its steps at the start of its current cycle.
    bool PastCycleStart = false;
    /// Jumping to its end for Kill(complete): a second Kill then changes nothing.
    bool Finishing = false;
};

/// One step of a sequence's timeline.
struct SequenceStep {
    enum class Kind : uint8_t { Append, Join, Interval, Callback };

    Kind Type = Kind::Append;
    TweenId Child;
    /// Interval length, seconds.
    float Seconds = 0.0f;
    std::function<void()> Callback;
    /// Where on the timeline the step starts, seconds; laid out when the sequence starts.
    float Start = 0.0f;
    /// How long the child plays there (its delay and all its cycles), seconds.
    float Span = 0.0f;
};

/// The parts of a tween the frame walk rarely reads.
struct TweenExtras {
    std::function<void(float)> FloatUpdate;
    std::function<void()> Update;
    std::function<void()> Complete;
    AnimationCurve Curve;
    std::vector<SequenceStep> Steps;
};

}  // namespace tank
