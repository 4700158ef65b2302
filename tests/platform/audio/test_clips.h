#pragma once
// Clips the platform's own tests play: registered in the clip library as content would be, so that every sound
// manager the tests make starts with them.
#include <string_view>

namespace tank::testing {

struct TestClips {
    static constexpr std::string_view kBlip = "TestBlip";  // 0.3 s
    static constexpr std::string_view kChime = "TestChime";  // 0.4 s
    static constexpr std::string_view kTick = "TestTick";  // 0.05 s
    static constexpr std::string_view kBoom = "TestBoom";  // 1.2 s
    static constexpr std::string_view kHum = "TestHum";  // one seamless second, for looping
};

}  // namespace tank::testing
