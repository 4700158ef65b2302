#include "platform/render/screen.h"

#include <algorithm>

namespace tank {
namespace {
glm::ivec2 g_size = Screen::kHeadlessSize;
}  // namespace

glm::ivec2 Screen::Size() { return g_size; }

float Screen::Aspect() { return static_cast<float>(g_size.x) / static_cast<float>(g_size.y); }

// A minimised window reports 0 × 0; one pixel keeps the aspect finite.
void Screen::SetSize(glm::ivec2 pixels) { g_size = {std::max(pixels.x, 1), std::max(pixels.y, 1)}; }

void Screen::Reset() { g_size = kHeadlessSize; }

}  // namespace tank
