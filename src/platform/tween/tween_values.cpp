/*
 * Computes what a tween writes to its transform at a given moment. CaptureStart comes first for
 * the kinds that drive a transform: it fills From and, for rotations, Turn, which Distance and
 * Write then rely on. Write works from those stored ends plus `eased` and `shift`, never from the
 * previous step's value, so rounding doesn't build up over a long tween. Float tweens go through
 * FloatAt instead, and delayed calls and sequences have no value here.
 */
#include "platform/tween/tween_values.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "platform/core/vector_rules.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_state.h"

namespace tank::TweenValues {
namespace {

using Kind = TweenState::Kind;

// The vec4 keeps w last while glm's quaternion constructor takes it first, so conversions go
// through this pair to keep the order straight.
glm::vec4 Pack(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat Unpack(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }

// mix() rather than from + (to - from) * e: it lands exactly on `to` at 1, so a finished tween reads
// its end value, not one rounding step off.
float ScalarAt(float from, float to, float eased, int64_t shift) {
    if (shift == 0) return glm::mix(from, to, eased);
    // Later incremental cycles move both ends by whole changes: from 2 to 5 at shift 2 runs from 8
    // to 11, so eased 0.5 gives 9.5.
    const float change = to - from;
    const auto cycles = static_cast<float>(shift);
    return glm::mix(from + change * cycles, from + change * (cycles + 1.0f), eased);
}

glm::vec3 VectorAt(const glm::vec4& from4, const glm::vec4& to4, float eased, int64_t shift) {
    const glm::vec3 from(from4);
    const glm::vec3 to(to4);
    if (shift == 0) return glm::mix(from, to, eased);
    const glm::vec3 change = to - from;
    const auto cycles = static_cast<float>(shift);
    return glm::mix(from + change * cycles, from + change * (cycles + 1.0f), eased);
}

// slerp written as From turned by a growing part of one fixed turn, so a step costs one sine and cosine
// rather than an arc cosine and three sines; incremental cycles simply turn further.
glm::quat QuatAt(const glm::vec4& from4, const glm::vec4& to4, const glm::vec4& turn, float eased, int64_t shift) {
    // Exact comparisons on purpose: at either end the stored quaternion is returned untouched by
    // sine and cosine rounding. An ease that overshoots falls through, so 1.1 of a 90 degree turn
    // gives 99 degrees.
    if (shift == 0 && eased == 0.0f) return Unpack(from4);
    if (shift == 0 && eased == 1.0f) return Unpack(to4);
    const float angle = turn.w * (static_cast<float>(shift) + eased);
    // The turn multiplies on the right because TurnBetween measures it in From's own frame;
    // swapping the operands would turn about the wrong axis.
    return Unpack(from4) * glm::angleAxis(angle, glm::vec3(turn));
}

// The shortest turn taking `from` to `to`, as (axis, angle in radians).
glm::vec4 TurnBetween(const glm::quat& from, const glm::quat& to) {
    // Solves from * delta = to, the same order in which QuatAt applies the turn.
    glm::quat delta = glm::inverse(from) * to;
    if (delta.w < 0.0f) delta = -delta;  // q and -q are one rotation: take the arc under 180 degrees
    const glm::vec3 axis(delta.x, delta.y, delta.z);
    const float sine = glm::length(axis);
    // With almost no turn there is no axis to divide out, so any unit axis serves with angle 0;
    // dividing would give NaN for equal rotations.
    if (sine < 1e-7f) return {0.0f, 0.0f, 1.0f, 0.0f};
    // A quaternion holds the half angle: 90 degrees about y has sine and w both near 0.707, atan2
    // gives 45 degrees, doubled to 90. As w is not negative here, the angle stays within 0 to pi.
    return {axis / sine, 2.0f * std::atan2(sine, delta.w)};
}

}  // namespace

// Call once per start: for a forward tween To is a direction before the call and a quaternion
// after it, so a second call would misread it.
void CaptureStart(TweenState& tween, const Transform& transform) {
    const int axis = tween.Axis;
    switch (tween.Type) {
        case Kind::Position: tween.From = glm::vec4(transform.Position(), 0.0f); break;
        case Kind::LocalPosition: tween.From = glm::vec4(transform.LocalPosition(), 0.0f); break;
        case Kind::PositionAxis: tween.From.x = transform.Position()[axis]; break;
        case Kind::LocalPositionAxis: tween.From.x = transform.LocalPosition()[axis]; break;
        case Kind::LocalScale: tween.From = glm::vec4(transform.LocalScale(), 0.0f); break;
        case Kind::LocalRotation:
            tween.From = Pack(transform.LocalRotation());
            // Needs From already filled in, and To already a unit quaternion.
            tween.Turn = TurnBetween(Unpack(tween.From), Unpack(tween.To));
            break;
        case Kind::LocalEulerAngles: tween.From = glm::vec4(transform.LocalEulerAngles(), 0.0f); break;
        case Kind::Forward: {
            const glm::quat start = transform.Rotation();
            const glm::vec3 direction(tween.To);
            tween.From = Pack(start);
            // Same end as Transform::SetForward; a zero direction leaves the rotation as it is.
            tween.To = Pack(Vec::IsZero(direction) ? start : Vec::LookRotation(direction));
            tween.Turn = TurnBetween(start, Unpack(tween.To));
            break;
        }
        case Kind::Float:
        case Kind::DelayedCall:
        case Kind::Sequence: break;
    }
}

// Rotations read Turn, so this is meaningful for them only after CaptureStart.
float Distance(const TweenState& tween) {
    switch (tween.Type) {
        case Kind::Float:
        case Kind::PositionAxis:
        case Kind::LocalPositionAxis: return std::abs(tween.To.x - tween.From.x);
        case Kind::Position:
        case Kind::LocalPosition:
        case Kind::LocalScale:
        // For Euler angles this is the length of the difference in degrees, so (0, 0, 0) to (0,
        // 360, 0) counts as 360 although both ends look alike.
        case Kind::LocalEulerAngles: return glm::length(glm::vec3(tween.To) - glm::vec3(tween.From));
        case Kind::LocalRotation:
        case Kind::Forward: return glm::degrees(tween.Turn.w);
        case Kind::DelayedCall:
        case Kind::Sequence: break;
    }
    return 0.0f;
}

float FloatAt(const TweenState& tween, float eased, int64_t shift) {
    return ScalarAt(tween.From.x, tween.To.x, eased, shift);
}

void Write(const TweenState& tween, Transform& transform, float eased, int64_t shift) {
    switch (tween.Type) {
        case Kind::Position: transform.SetPosition(VectorAt(tween.From, tween.To, eased, shift)); break;
        case Kind::LocalPosition: transform.SetLocalPosition(VectorAt(tween.From, tween.To, eased, shift)); break;
        case Kind::PositionAxis: {
            // Reads the position afresh at each step and replaces one component, so tweens on
            // different axes of one transform can run together without undoing each other.
            glm::vec3 position = transform.Position();
            position[tween.Axis] = ScalarAt(tween.From.x, tween.To.x, eased, shift);
            transform.SetPosition(position);
            break;
        }
        case Kind::LocalPositionAxis: {
            glm::vec3 position = transform.LocalPosition();
            position[tween.Axis] = ScalarAt(tween.From.x, tween.To.x, eased, shift);
            transform.SetLocalPosition(position);
            break;
        }
        case Kind::LocalScale: transform.SetLocalScale(VectorAt(tween.From, tween.To, eased, shift)); break;
        case Kind::LocalRotation:
            transform.SetLocalRotation(QuatAt(tween.From, tween.To, tween.Turn, eased, shift));
            break;
        case Kind::LocalEulerAngles:
            // Mixes the angles first and converts afterwards: halfway from 0 to 360 is a real 180
            // degrees, where mixing the two equal rotations would not move at all.
            transform.SetLocalRotation(Vec::FromEuler(VectorAt(tween.From, tween.To, eased, shift)));
            break;
        case Kind::Forward: transform.SetRotation(QuatAt(tween.From, tween.To, tween.Turn, eased, shift)); break;
        case Kind::Float:
        case Kind::DelayedCall:
        case Kind::Sequence: break;
    }
}

}  // namespace tank::TweenValues
