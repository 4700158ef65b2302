#pragma once
// Data-file fields for tuning motion: an AnimationCurve field reads either curve form AnimationCurve::FromJson
// takes, an EaseType field reads the ease's name ("OutBack"). Include in a component's .cpp that declares
// such fields in its Describe.
#include "platform/data/field_codec.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"

namespace tank {

template <>
struct FieldCodec<AnimationCurve> {
    static Status Read(const nlohmann::json& json, AnimationCurve& out, LoadContext& context);
};

template <>
struct FieldCodec<EaseType> {
    static Status Read(const nlohmann::json& json, EaseType& out, LoadContext& context);
};

}  // namespace tank
