#include "platform/tween/tween_field_codecs.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace tank {

Status FieldCodec<AnimationCurve>::Read(const nlohmann::json& json, AnimationCurve& out, LoadContext&) {
    Result<AnimationCurve> curve = AnimationCurve::FromJson(json);
    if (!curve) return Error{curve.Message()};
    out = std::move(*curve);
    return Status::Success();
}

Status FieldCodec<EaseType>::Read(const nlohmann::json& json, EaseType& out, LoadContext&) {
    // Names only: an ease's number would silently change meaning if the list ever grew in the middle.
    if (json.is_string()) {
        if (const auto ease = EaseFromName(json.get<std::string>())) {
            out = *ease;
            return Status::Success();
        }
    }
    return Error{"expected an ease name such as \"OutQuad\", got " + DescribeJson(json)};
}

}  // namespace tank
