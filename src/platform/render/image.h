#pragma once
// A picture in memory: 8-bit RGBA, top row first. Screenshots are these, written out as PNG.
#include <glm/ext/vector_uint4_sized.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/result.h"

namespace tank {

struct Image {
    int Width = 0;
    int Height = 0;
    /// Width × Height × 4 bytes.
    std::vector<uint8_t> Pixels;

    /// Pixel (x from the left, y from the top) as RGBA 0..255.
    glm::u8vec4 At(int x, int y) const;
    /// Writes the image as a PNG file, making its folder if needed.
    Status SavePng(const std::filesystem::path& file) const;
};

}  // namespace tank
