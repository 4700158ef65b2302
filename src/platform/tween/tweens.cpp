/*
 * Builds the starting state for each kind of tween and hands it to the tween manager, which
 * returns the id that the handle wraps. Transform tweens all pass through Drive, which stores the
 * target but no start value. The Kill functions go the other way, asking the manager to end tweens
 * by object id.
 */
#include "platform/tween/tweens.h"

#include <utility>

#include "platform/core/vector_rules.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_manager.h"

namespace tank::Tweens {
namespace {

using Kind = TweenState::Kind;

// Negative durations become 0, and so does NaN, since its comparison is false.
TweenState Make(Kind kind, float duration) {
    TweenState state;
    state.Type = kind;
    state.Duration = duration > 0.0f ? duration : 0.0f;
    return state;
}

Tween Start(const TweenState& state, TweenExtras extras = {}) {
    return Tween(TweenManager::Current().Add(state, std::move(extras)));
}

// The layout of `target` must suit `kind`: xyz for vectors, x alone for single axes, a quaternion
// for LocalRotation, a direction for Forward.
Tween Drive(Transform& transform, Kind kind, glm::vec4 target, float duration, uint8_t axis = 0) {
    TweenState state = Make(kind, duration);
    state.Driven = Ref<Transform>(transform);
    state.To = target;
    state.Axis = axis;
    return Start(state);
}

glm::vec4 Quat(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
// A single-axis target sits in x even for y and z; the separate axis index picks the component to
// write.
glm::vec4 Scalar(float value) { return {value, 0.0f, 0.0f, 0.0f}; }
glm::vec4 Vector(glm::vec3 value) { return {value, 0.0f}; }

}  // namespace

Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // No transform supplies a start value here, so From is set at once.
    TweenState state = Make(Kind::Float, duration);
    state.From.x = from;
    state.To.x = to;
    TweenExtras extras;
    extras.FloatUpdate = std::move(onUpdate);
    return Start(state, std::move(extras));
}

Tween Move(Transform& transform, glm::vec3 target, float duration) {
    return Drive(transform, Kind::Position, Vector(target), duration);
}
Tween MoveX(Transform& transform, float target, float duration) {
    return Drive(transform, Kind::PositionAxis, Scalar(target), duration, 0);
}
Tween MoveY(Transform& transform, float target, float duration) {
    return Drive(transform, Kind::PositionAxis, Scalar(target), duration, 1);
}
Tween MoveZ(Transform& transform, float target, float duration) {
    return Drive(transform, Kind::PositionAxis, Scalar(target), duration, 2);
}

Tween LocalMove(Transform& transform, glm::vec3 target, float duration) {
    return Drive(transform, Kind::LocalPosition, Vector(target), duration);
}
Tween LocalMoveX(Transform& transform, float target, float duration) {
    return Drive(transform, Kind::LocalPositionAxis, Scalar(target), duration, 0);
}
Tween LocalMoveY(Transform& transform, float target, float duration) {
    return Drive(transform, Kind::LocalPositionAxis, Scalar(target), duration, 1);
}
Tween LocalMoveZ(Transform& transform, float target, float duration) {
    return Drive(transform, Kind::LocalPositionAxis, Scalar(target), duration, 2);
}

Tween Scale(Transform& transform, glm::vec3 target, float duration) {
    return Drive(transform, Kind::LocalScale, Vector(target), duration);
}
Tween Scale(Transform& transform, float uniformTarget, float duration) {
    return Scale(transform, glm::vec3(uniformTarget), duration);
}

Tween LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    // A target of (0, 360, 0) from zero spins once around this way; as a quaternion it would equal
    // the start and nothing would turn.
    if (mode == RotateMode::FullTurn) return Drive(transform, Kind::LocalEulerAngles, Vector(eulerDegrees), duration);
    return LocalRotate(transform, Vec::FromEuler(eulerDegrees), duration);
}
Tween LocalRotate(Transform& transform, glm::quat target, float duration) {
    // The target is written as it stands at the end of the tween, and the turn's angle is worked
    // out from it, so it has to be of unit length.
    return Drive(transform, Kind::LocalRotation, Quat(glm::normalize(target)), duration);
}

Tween Forward(Transform& transform, glm::vec3 direction, float duration) {
    // Stays a direction for now: a zero one must resolve to the rotation held at the start, which
    // isn't known yet.
    return Drive(transform, Kind::Forward, Vector(direction), duration);
}

TweenSequence Sequence() { return TweenSequence(TweenManager::Current().Add(Make(Kind::Sequence, 0.0f))); }

Tween DelayedCall(float seconds, std::function<void()> callback) {
    TweenExtras extras;
    // The wait is the tween's duration, so the callback is simply its completion.
    extras.Complete = std::move(callback);
    return Start(Make(Kind::DelayedCall, seconds), std::move(extras));
}

int Kill(const Object& target, bool complete) {
    // With no manager there are no tweens to end, so the answer is 0.
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->KillTargeting(target.Id(), ObjectId{}, complete) : 0;
}

int Kill(const GameObject& target, bool complete) {
    TweenManager* manager = TweenManager::Existing();
    // Passes two ids because tweens drive the transform but may be linked to the game object
    // itself.
    return manager ? manager->KillTargeting(target.Id(), target.GetTransform().Id(), complete) : 0;
}

}  // namespace tank::Tweens
