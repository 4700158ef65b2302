/*
 * Splits the text at the first "x" and holds both halves to the same check.
 */
#include "app/window_size.h"

#include <charconv>

namespace tank::app {
namespace {

bool ReadSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, side);
    // The number must use up the whole text: "1024x768x2" fails because its second half, "768x2",
    // stops at the "x".
    return error == std::errc() && stop == end && side >= kSmallestWindowSide && side <= kLargestWindowSide;
}
}  // namespace

std::optional<glm::ivec2> ParseWindowSize(std::string_view value) {
    const size_t x = value.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    glm::ivec2 size;
    if (!ReadSide(value.substr(0, x), size.x) || !ReadSide(value.substr(x + 1), size.y)) return std::nullopt;
    return size;
}

}  // namespace tank::app
