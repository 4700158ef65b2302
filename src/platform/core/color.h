#pragma once

namespace tank {

/// Linear RGBA colour, each channel 0..1.
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace tank
