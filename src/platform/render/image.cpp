/*
 * Reads single pixels from a tightly packed RGBA buffer and writes the whole buffer out as a PNG.
 */
#include "platform/render/image.h"

#include <cassert>
#include <system_error>

// The one place stb_image_write's implementation is compiled.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace tank {

glm::u8vec4 Image::At(int x, int y) const {
    assert(x >= 0 && x < Width && y >= 0 && y < Height);
    // Widened to size_t before multiplying, so large images do not overflow int. In an image 4
    // wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* pixel = &Pixels[(static_cast<size_t>(y) * Width + x) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Status Image::SavePng(const std::filesystem::path& file) const {
    if (Width <= 0 || Height <= 0) return Error{file.string() + ": nothing to save, the image is empty"};
    // A bare file name has no folder to make.
    if (file.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) return Error{file.parent_path().string() + ": " + error.message()};
    }
    if (!stbi_write_png(file.string().c_str(), Width, Height, 4, Pixels.data(), Width * 4))
        return Error{file.string() + ": cannot write the PNG file"};
    return Status::Success();
}

}  // namespace tank
