#pragma once
// The few kinds of rumble the game asks for, and what each means for a gamepad's two motors.
#include <cstdint>

namespace tank {

enum class HapticPreset { Light, Medium, Heavy, Success, Failure };

/// One rumble: the strength 0..1 of the heavy low-frequency motor and of the light high-frequency one.
struct HapticPattern {
    float LowFrequency = 0.0f;
    float HighFrequency = 0.0f;
    /// How long it lasts, milliseconds.
    uint32_t Milliseconds = 0;

    /// The rumble a preset stands for.
    static HapticPattern Of(HapticPreset preset);
};

}  // namespace tank
