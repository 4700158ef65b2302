// The render scale: clamping, and the size of the 3D view it gives for a window.
#include "platform/render/render_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tank {
namespace {

// Feeds tables of named cases to RenderSettings. The first test passes window and scale straight
// to ScaledSize, while the second writes the stored scale, reads it back, and ends with a reset so
// that later tests start from 1.
TEST(RenderSettingsTest, TheViewSizeIsTheWindowSizeTimesTheScaleRoundedAndNeverZero) {
    struct Case {
        const char* Name;
        glm::ivec2 Window;
        float Scale;
        glm::ivec2 Expected;
    };
    // In the odd case 2.5 and 1.5 become 3 and 2; in the tiny one 0.3 and 0.2 round to 0 and are
    // raised to 1.
    const Case cases[] = {
        {"full scale", {1280, 720}, 1.0f, {1280, 720}},
        {"half", {1280, 720}, 0.5f, {640, 360}},
        {"rounds to nearest", {1366, 768}, 0.3f, {410, 230}},  // 409.8, 230.4
        {"smallest scale", {1920, 1080}, 0.1f, {192, 108}},
        {"odd sizes round half away from zero", {5, 3}, 0.5f, {3, 2}},
        {"tiny window keeps a pixel", {3, 2}, 0.1f, {1, 1}},
        {"minimised window", {0, 0}, 1.0f, {1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(RenderSettings::ScaledSize(c.Window, c.Scale), c.Expected) << c.Name;
}

TEST(RenderSettingsTest, TheScaleIsClampedToItsRange) {
    struct Case {
        const char* Name;
        float Set;
        float Expected;
    };
    // NaN compares false with every number, so it needs its own row: it must end at the minimum
    // instead of passing through.
    const Case cases[] = {
        {"inside", 0.75f, 0.75f},
        {"too small", 0.01f, RenderSettings::kMinRenderScale},
        {"zero", 0.0f, RenderSettings::kMinRenderScale},
        {"negative", -2.0f, RenderSettings::kMinRenderScale},
        {"above full", 1.5f, RenderSettings::kMaxRenderScale},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), RenderSettings::kMinRenderScale},
    };
    for (const Case& c : cases) {
        RenderSettings::SetRenderScale(c.Set);
        EXPECT_EQ(RenderSettings::RenderScale(), c.Expected) << c.Name;
    }
    RenderSettings::Reset();
    EXPECT_EQ(RenderSettings::RenderScale(), 1.0f);
}

}  // namespace
}  // namespace tank
