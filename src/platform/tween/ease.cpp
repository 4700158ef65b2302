/*
 * Turns normalised time into an eased fraction and converts eases to and from their names.
 * Evaluate settles both ends and NaN itself, then passes times strictly between 0 and 1 to
 * Interior, which picks the formula and works in double. Within a family, Out is In turned about
 * the centre, 1 - In(1 - t), and InOut joins a half-size In to a half-size Out at t = 0.5. The
 * name table is indexed by enum value, so it must follow the enum's order.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace tank {
namespace {

using std::numbers::pi;

// Penner's overshoot; InOutBack scales it so the doubled-speed halves overshoot by the same ~10%.
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackOvershootInOut = kBackOvershoot * 1.525;
// Elastic with amplitude 1: the phase shift is a quarter period so the curve leaves its ends at zero.
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticPeriodInOut = 0.45;

constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};
// This checks the count, not the order, and relies on InOutBounce staying the last enumerator.
static_assert(kNames.size() == static_cast<std::size_t>(EaseType::InOutBounce) + 1, "a name for every ease");

double Power(double t, int exponent) {
    double result = 1.0;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

double InPower(double t, int n) { return Power(t, n); }
double OutPower(double t, int n) { return 1.0 - Power(1.0 - t, n); }
// With n = 2, t = 0.25 gives 0.5² / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; both branches
// meet at 0.5.
double InOutPower(double t, int n) { return t < 0.5 ? Power(2.0 * t, n) / 2.0 : 1.0 - Power(2.0 - 2.0 * t, n) / 2.0; }

// The exponential doubles the swing with every tenth of the time, reaching full size at t = 1.
// There the quarter-period shift puts the sine at -1, which the leading minus turns into 1.
double InElastic(double t, double period) {
    const double s = period / 4.0;
    return -std::exp2(10.0 * (t - 1.0)) * std::sin((t - 1.0 - s) * 2.0 * pi / period);
}

// Four parabolas, each shifted to its own lowest point. Because n equals d², neighbours meet at
// exactly 1: at t = 1/d the first gives 1, and the second gives 0.25 + 0.75.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Open interval only: the ends are handled once in Evaluate, since several formulas land a rounding
// error away from 0 or 1 there.
double Interior(EaseType ease, double t) {
    switch (ease) {
        case EaseType::Linear: return t;

        case EaseType::InSine: return 1.0 - std::cos(t * pi / 2.0);
        case EaseType::OutSine: return std::sin(t * pi / 2.0);
        case EaseType::InOutSine: return (1.0 - std::cos(t * pi)) / 2.0;

        case EaseType::InQuad: return InPower(t, 2);
        case EaseType::OutQuad: return OutPower(t, 2);
        case EaseType::InOutQuad: return InOutPower(t, 2);
        case EaseType::InCubic: return InPower(t, 3);
        case EaseType::OutCubic: return OutPower(t, 3);
        case EaseType::InOutCubic: return InOutPower(t, 3);
        case EaseType::InQuart: return InPower(t, 4);
        case EaseType::OutQuart: return OutPower(t, 4);
        case EaseType::InOutQuart: return InOutPower(t, 4);
        case EaseType::InQuint: return InPower(t, 5);
        case EaseType::OutQuint: return OutPower(t, 5);
        case EaseType::InOutQuint: return InOutPower(t, 5);

        // At t = 0 this would give 2^-10, about 0.001, and OutExpo misses 1 by as much at t = 1,
        // so both need the exact ends set in Evaluate.
        case EaseType::InExpo: return std::exp2(10.0 * t - 10.0);
        case EaseType::OutExpo: return 1.0 - std::exp2(-10.0 * t);
        case EaseType::InOutExpo:
            return t < 0.5 ? std::exp2(20.0 * t - 10.0) / 2.0 : (2.0 - std::exp2(10.0 - 20.0 * t)) / 2.0;

        case EaseType::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
        case EaseType::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case EaseType::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (1.0 + std::sqrt(1.0 - (2.0 - 2.0 * t) * (2.0 - 2.0 * t))) / 2.0;

        case EaseType::InBack: {
            constexpr double c = kBackOvershoot;
            // Negative while t is below c / (c + 1), about 0.63, which is the pull back before the
            // move.
            return t * t * ((c + 1.0) * t - c);
        }
        case EaseType::OutBack: {
            constexpr double c = kBackOvershoot;
            const double u = t - 1.0;
            return 1.0 + u * u * ((c + 1.0) * u + c);
        }
        case EaseType::InOutBack: {
            constexpr double c = kBackOvershootInOut;
            if (t < 0.5) {
                const double u = 2.0 * t;
                return u * u * ((c + 1.0) * u - c) / 2.0;
            }
            const double u = 2.0 * t - 2.0;
            // Here u runs from -1 to 0, so adding 2 before halving makes this half start at 0.5
            // and end at 1.
            return (u * u * ((c + 1.0) * u + c) + 2.0) / 2.0;
        }

        case EaseType::InElastic: return InElastic(t, kElasticPeriod);
        case EaseType::OutElastic: return 1.0 - InElastic(1.0 - t, kElasticPeriod);
        case EaseType::InOutElastic:
            return t < 0.5 ? InElastic(2.0 * t, kElasticPeriodInOut) / 2.0
                           : 1.0 - InElastic(2.0 - 2.0 * t, kElasticPeriodInOut) / 2.0;

        case EaseType::InBounce: return 1.0 - OutBounce(1.0 - t);
        case EaseType::OutBounce: return OutBounce(t);
        case EaseType::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that matches no enumerator, which then eases linearly. Leaving out a
    // default case lets compilers warn when a new enumerator has no formula.
    return t;
}

}  // namespace

float Evaluate(EaseType ease, float t) {
    // `!(t > 0)` also sends NaN to the start rather than through the formulas.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Interior(ease, static_cast<double>(t)));
}

std::optional<EaseType> EaseFromName(std::string_view name) {
    // The match is exact, including case: "outquad" finds nothing.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<EaseType>(i);
    }
    return std::nullopt;
}

std::string_view EaseName(EaseType ease) {
    // A negative value becomes a huge index here, so the single comparison below covers both ends.
    // The view returned points at string literals and stays valid.
    const auto index = static_cast<std::size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace tank
