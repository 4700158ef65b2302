#pragma once
// Easing equations: map a tween's normalised time to how far along its value is.
#include <optional>
#include <string_view>

namespace tank {

/// The standard easing families, each as In (slow start), Out (slow end) and InOut (both).
// clang-format off
enum class EaseType {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The ease a tween uses when it names none.
constexpr EaseType kDefaultEase = EaseType::OutQuad;

/// Eased fraction for normalised time `t` (clamped to [0, 1]); exactly 0 at t = 0 and 1 at t = 1.
/// Back and Elastic overshoot outside [0, 1] in between.
float Evaluate(EaseType ease, float t);

/// The ease named exactly like its enumerator ("OutQuad", "InOutSine"), or nullopt.
std::optional<EaseType> EaseFromName(std::string_view name);

/// The enumerator's name, as data files spell it.
std::string_view EaseName(EaseType ease);

}  // namespace tank
