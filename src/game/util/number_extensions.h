#pragma once
// Float remapping and bounds, layer-mask tests and the coin-amount formatter.
#include <cstdint>
#include <string>

#include "platform/scene/layers.h"

namespace tank::game {

namespace FloatExtensions {
/// The straight line through (x1, y1) and (x2, y2) at x, unclamped; x1 must differ from x2.
inline float ReMap(float x, float x1, float x2, float y1, float y2) {
    const float slope = (y2 - y1) / (x2 - x1);
    return slope * x + (y1 - slope * x1);
}
inline bool WithinBounds(float x, float min, float max) { return min <= x && x <= max; }
}  // namespace FloatExtensions

namespace LayerMaskExtensions {
/// Index of the highest set bit; -1 for an empty mask or one with bit 31 set.
int LayerMaskToLayer(LayerMask mask);
/// Bit (layer mod 32) is set.
inline bool Contains(LayerMask mask, int layer) {
    const int bit = ((layer % 32) + 32) % 32;
    return (mask.Value >> bit) & 1u;
}
}  // namespace LayerMaskExtensions

namespace TextProcessor {
/// Plain decimal below 1000 and above 999999; otherwise thousands with "K" ("1.50K", "25.3K", "1,000K").
std::string GetAmount(int amount);
}  // namespace TextProcessor

}  // namespace tank::game
