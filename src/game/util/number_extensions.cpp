/*
 * Turns a layer mask into a layer index and shortens coin amounts for display.
 */
#include "game/util/number_extensions.h"

#include <fmt/format.h>

#include <algorithm>

namespace tank::game {

int LayerMaskExtensions::LayerMaskToLayer(LayerMask mask) {
    if (mask.Value == 0 || (mask.Value & 0x80000000u)) return -1;
    int layer = 0;
    // Counts the shifts until only the top bit is left: 10 goes to 5, 2, 1, giving layer 3.
    for (uint32_t bits = mask.Value; bits > 1; bits >>= 1) ++layer;
    return layer;
}

std::string TextProcessor::GetAmount(int amount) {
    if (amount < 1000 || amount > 999999) return std::to_string(amount);
    const float thousands = static_cast<float>(amount) / 1000.0f;
    // Chosen before rounding, so 9999 still gets two decimals and becomes "10.00K".
    const int decimals = amount < 10000 ? 2 : amount < 100000 ? 1 : 0;
    std::string text = fmt::format("{:.{}f}", thousands, decimals);
    // Group the whole part in threes; it has four digits at most ("1,000" from 999999).
    const size_t point = std::min(text.find('.'), text.size());
    for (size_t at = point; at > 3; at -= 3) text.insert(at - 3, ",");
    return text + "K";
}

}  // namespace tank::game
