/*
 * Loads, edits and samples a curve through keyframes. Everything rests on one invariant: _keys is
 * sorted by time, with equal times allowed. The constructor sets it up by sorting, and AddKey and
 * MoveKey keep it by shifting keys around the changed one. Evaluate depends on it to find the
 * segment by binary search. FromJson stops at the first bad key and otherwise hands its list to
 * the constructor, so data may list keys in any order.
 */
#include "platform/tween/animation_curve.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/data_limits.h"

namespace tank {
namespace {

using Keyframe = AnimationCurve::Keyframe;

// Two comparators are needed because upper_bound passes the searched time first, while lower_bound
// passes the key first.
bool EarlierThan(float time, const Keyframe& key) { return time < key.Time; }
bool KeyEarlierThan(const Keyframe& key, float time) { return key.Time < time; }

std::string Describe(const nlohmann::json& value) {
    std::string text = value.dump();
    // Keep messages one line long even when a whole object sits where a number belongs.
    constexpr size_t kMaxLength = 40;
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return "got " + text;
}

std::string KeyPath(size_t index) { return "keys[" + std::to_string(index) + "]"; }

// Writes `out` only on success. The range is checked on the double, before narrowing to float.
Status ReadNumber(const nlohmann::json& value, const std::string& path, float& out) {
    if (!value.is_number()) return Error{path + ": expected a number, " + Describe(value)};
    if (!DataLimits::IsUsableNumber(value.get<double>()))
        return Error{path + ": expected a number between -1e6 and 1e6, " + Describe(value)};
    out = value.get<float>();
    return Status::Success();
}

// The order must match the `fields` arrays in both readers, which pair name and member by index.
// The required names come first, since ReadObjectKey checks just the first kRequired entries for
// presence.
constexpr const char* kFieldNames[] = {"time", "value", "inTangent", "outTangent"};

Result<Keyframe> ReadShortKey(const nlohmann::json& entry, size_t index) {
    // Two numbers leave both tangents at 0, so the curve is level at that key. Three are refused,
    // so a tangent cannot be given without its partner.
    if (entry.size() != 2 && entry.size() != 4) {
        return Error{KeyPath(index) + ": expected [time, value] or [time, value, inTangent, outTangent], " +
                     Describe(entry)};
    }
    Keyframe key;
    float* fields[] = {&key.Time, &key.Value, &key.InTangent, &key.OutTangent};
    for (size_t i = 0; i < entry.size(); ++i) {
        if (Status read = ReadNumber(entry[i], KeyPath(index) + "." + kFieldNames[i], *fields[i]); !read) {
            return Error{read.Message()};
        }
    }
    return key;
}

Result<Keyframe> ReadObjectKey(const nlohmann::json& entry, size_t index) {
    Keyframe key;
    float* fields[] = {&key.Time, &key.Value, &key.InTangent, &key.OutTangent};
    constexpr size_t kRequired = 2;
    // Walking the fields present, rather than the known names, is what exposes unknown ones. With
    // {"time": 1, "valu": 2} the error is about "valu", not about the missing value.
    for (auto item = entry.begin(); item != entry.end(); ++item) {
        const auto* name = std::find(std::begin(kFieldNames), std::end(kFieldNames), item.key());
        // A misspelt tangent would otherwise load silently as 0.
        if (name == std::end(kFieldNames)) return Error{KeyPath(index) + "." + item.key() + ": unknown field"};
        const auto field = static_cast<size_t>(name - std::begin(kFieldNames));
        if (Status read = ReadNumber(item.value(), KeyPath(index) + "." + *name, *fields[field]); !read) {
            return Error{read.Message()};
        }
    }
    for (size_t i = 0; i < kRequired; ++i) {
        if (!entry.contains(kFieldNames[i])) {
            return Error{KeyPath(index) + "." + kFieldNames[i] + ": missing, expected a number"};
        }
    }
    return key;
}

Result<Keyframe> ReadKey(const nlohmann::json& entry, size_t index) {
    if (entry.is_array()) return ReadShortKey(entry, index);
    if (entry.is_object()) return ReadObjectKey(entry, index);
    return Error{KeyPath(index) + ": expected a key object or [time, value], " + Describe(entry)};
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // The sort must be stable because the order of keys sharing a time shapes the curve: between
    // other keys, the curve runs up to the first one's value and continues from the last one's,
    // which makes a jump.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero. Swapped end points need no care: the slope comes out the
    // same and the constructor sorts the keys.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

Result<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& json) {
    // Both layouts share the loop below. ReadKey picks the form for each entry, so arrays and
    // objects may be mixed in one list.
    const nlohmann::json* entries = &json;
    if (json.is_object()) {
        const auto found = json.find("keys");
        if (found == json.end()) return Error{"keys: missing, expected an array of keys"};
        entries = &*found;
        if (!entries->is_array()) return Error{"keys: expected an array of keys, " + Describe(*entries)};
    } else if (!json.is_array()) {
        return Error{"expected {\"keys\": [...]} or [[time, value], ...], " + Describe(json)};
    }

    std::vector<Keyframe> keys;
    keys.reserve(entries->size());
    for (size_t i = 0; i < entries->size(); ++i) {
        Result<Keyframe> key = ReadKey((*entries)[i], i);
        if (!key) return Error{key.Message()};
        keys.push_back(*key);
    }
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    const Keyframe& first = _keys.front();
    const Keyframe& last = _keys.back();
    // `!(time > first)` also pins NaN to the first key.
    if (!(time > first.Time)) return first.Value;
    // A single key is fully covered by this test and the one before it, so the search below runs
    // with at least two keys.
    if (time >= last.Time) return last.Value;

    // first.Time < time < last.Time, so the segment has a key on each side and a width above zero.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time, EarlierThan);
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float dt = k1.Time - k0.Time;
    const float s = (time - k0.Time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per time unit, but s runs from 0 to 1 over the segment, so they are
    // scaled by dt. For level keys (0, 0) and (2, 4) at time 0.5, s is 0.25, h01 is 0.15625 and
    // the result is 0.625.
    return h00 * k0.Value + h10 * (k0.OutTangent * dt) + h01 * k1.Value + h11 * (k1.InTangent * dt);
}

const AnimationCurve::Keyframe& AnimationCurve::Key(size_t index) const {
    assert(index < _keys.size());
    return _keys[index];
}

size_t AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.Time, EarlierThan);
    // Taken before the insert, which may reallocate and invalidate `at`.
    const auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<size_t>(index);
}

size_t AnimationCurve::MoveKey(size_t index, Keyframe key) {
    assert(index < _keys.size());
    const auto begin = _keys.begin();
    const auto at = begin + static_cast<std::ptrdiff_t>(index);
    *at = key;
    // A key that stays between its neighbours keeps its slot, even when a neighbour shares its time.
    if (index > 0 && (at - 1)->Time > key.Time) {
        // Moving left: the search covers just the keys before the slot, which are still sorted,
        // and lands after equal times. Times 1, 2, 3, 4 with the last set to 1.5 become 1, 1.5, 2,
        // 3, and the new index is 1.
        const auto target = std::upper_bound(begin, at, key.Time, EarlierThan);
        std::rotate(target, at, at + 1);
        return static_cast<size_t>(target - begin);
    }
    if (index + 1 < _keys.size() && (at + 1)->Time < key.Time) {
        // Moving right: the key lands before equal times. `after` is one past its new slot,
        // because the keys it passes each shift down by one. Times 1, 2, 3, 4 with the first set
        // to 3.5 become 2, 3, 3.5, 4; `after` is index 3 and the result is 2.
        const auto after = std::lower_bound(at + 1, _keys.end(), key.Time, KeyEarlierThan);
        std::rotate(at, at + 1, after);
        return static_cast<size_t>(after - begin) - 1;
    }
    return index;
}

}  // namespace tank
