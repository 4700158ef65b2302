#pragma once
// A value over time drawn through keyframes, for hand-shaped eases and time-varying parameters.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <vector>

#include "platform/core/result.h"

namespace tank {

class AnimationCurve {
public:
    /// One point the curve passes through. Tangents are slopes, value units per time unit.
    struct Keyframe {
        float Time = 0.0f;
        float Value = 0.0f;
        /// Slope arriving at this key from the left.
        float InTangent = 0.0f;
        /// Slope leaving this key to the right.
        float OutTangent = 0.0f;
    };

    AnimationCurve() = default;
    /// Takes keys in any order; they are kept sorted by time (keys with equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1), flat outside it.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// An S-curve from (t0, v0) to (t1, v1) that starts and ends with zero slope.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// Reads {"keys": [{"time", "value", "inTangent"?, "outTangent"?}, ...]} or the short form
    /// [[time, value], [time, value, inTangent, outTangent], ...]; errors read "keys[2].value: ...".
    [[nodiscard]] static Result<AnimationCurve> FromJson(const nlohmann::json& json);

    /// Value at `time`: Hermite between the neighbouring keys, the first key's value before it and the
    /// last key's after it, 0 for a curve without keys. Allocates nothing.
    float Evaluate(float time) const;

    size_t KeyCount() const { return _keys.size(); }
    /// Key `index` in time order; `index` < KeyCount().
    const Keyframe& Key(size_t index) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }

    /// Inserts a key after any keys at the same time; returns its index.
    size_t AddKey(Keyframe key);
    /// Replaces key `index` (< KeyCount()) and moves it to its place in time order; returns its new index.
    size_t MoveKey(size_t index, Keyframe key);

private:
    std::vector<Keyframe> _keys;
};

/// Uses a curve as an ease: normalised time in, eased fraction out.
inline float EaseWithCurve(const AnimationCurve& curve, float t) { return curve.Evaluate(t); }

}  // namespace tank
