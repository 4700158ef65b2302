#pragma once
// Reading and writing the values a tween drives: its start value, its value part-way, how far it goes.
#include <cstdint>

namespace tank {

class Transform;
struct TweenState;

namespace TweenValues {

/// Reads the start value from the transform (From), and for a forward tween turns the direction in
/// To into the rotation it ends at.
void CaptureStart(TweenState& tween, const Transform& transform);

/// Distance the tween covers in one cycle: units, or degrees for rotations (for speed-based tweens).
float Distance(const TweenState& tween);

/// The float tween's value at eased fraction `eased` of cycle `shift` (0 unless incremental loops
/// shift it by one change per cycle). Exactly From at 0 and To at 1 in the first cycle.
float FloatAt(const TweenState& tween, float eased, int64_t shift);

/// Writes the transform's value at eased fraction `eased` of cycle `shift`.
void Write(const TweenState& tween, Transform& transform, float eased, int64_t shift);

}  // namespace TweenValues
}  // namespace tank
