#pragma once
// Starting tweens. Each call returns a handle to set the tween up further; it first moves in the
// Tweens phase of the frame (after routines, before LateUpdate), reading its start value then.
//
//   Tweens::Move(tank, waypoint, 4.0f).SetSpeedBased().OnComplete([this] { NextWaypoint(); });
//   Tweens::Sequence().Append(Tweens::Scale(icon, 1.2f, 0.1f)).Append(Tweens::Scale(icon, 1.0f, 0.1f));
//
// `duration` is in seconds, or in units (degrees for rotations) per second once SetSpeedBased.
// A tween holds its transform by Ref: once the object is destroyed the tween ends without touching it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>

#include "platform/tween/tween.h"

namespace tank {

class GameObject;
class Object;
class Transform;

namespace Tweens {

/// Which way a rotation tween turns.
enum class RotateMode {
    /// The shortest way to the target rotation.
    Shortest,
    /// Through the Euler angles as given: (360, 0, 0) from (0, 0, 0) is a whole turn about x.
    FullTurn,
};

/// Eases from `from` to `to`, handing each step's value to `onUpdate`.
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);

/// World position.
Tween Move(Transform& transform, glm::vec3 target, float duration);
Tween MoveX(Transform& transform, float target, float duration);
Tween MoveY(Transform& transform, float target, float duration);
Tween MoveZ(Transform& transform, float target, float duration);

/// Position relative to the parent.
Tween LocalMove(Transform& transform, glm::vec3 target, float duration);
Tween LocalMoveX(Transform& transform, float target, float duration);
Tween LocalMoveY(Transform& transform, float target, float duration);
Tween LocalMoveZ(Transform& transform, float target, float duration);

/// Local scale.
Tween Scale(Transform& transform, glm::vec3 target, float duration);
Tween Scale(Transform& transform, float uniformTarget, float duration);

/// Local rotation to Euler degrees (applied z, then x, then y).
Tween LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Shortest);
/// Local rotation, the shortest way.
Tween LocalRotate(Transform& transform, glm::quat target, float duration);

/// Turns the object the shortest way until its +z points along the world `direction`, ending where
/// Transform::SetForward(direction) would. A zero direction keeps the rotation.
Tween Forward(Transform& transform, glm::vec3 direction, float duration);

/// An empty timeline to Append / Join tweens, intervals and callbacks to.
TweenSequence Sequence();

/// Calls `callback` once `seconds` have passed (scaled time unless SetUpdate(true)).
Tween DelayedCall(float seconds, std::function<void()> callback);

/// Ends the tweens that drive `target` or are linked to it; with `complete` each first jumps to its
/// end and runs its completion. Returns how many ended.
int Kill(const Object& target, bool complete = false);
/// The same for an object: the tweens of its transform and those linked to it.
int Kill(const GameObject& target, bool complete = false);

}  // namespace Tweens
}  // namespace tank
