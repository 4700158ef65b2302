// Animation curves from data: any JSON is refused or gives a curve that evaluates to finite values everywhere.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/core/json_file.h"
#include "platform/tween/animation_curve.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tank::Result<nlohmann::json> parsed =
        tank::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!parsed) return 0;
    tank::Result<tank::AnimationCurve> curve = tank::AnimationCurve::FromJson(*parsed);
    if (!curve) return 0;
    for (float time : {-1.0f, 0.0f, 0.25f, 0.5f, 0.999f, 1.0f, 2.0f})
        if (!std::isfinite(curve->Evaluate(time))) __builtin_trap();
    for (size_t i = 0; i < curve->KeyCount(); ++i)
        if (!std::isfinite(curve->Evaluate(curve->Key(i).Time))) __builtin_trap();
    return 0;
}
