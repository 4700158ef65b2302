#pragma once
// The 32 named physics layers and masks built from their names.
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace tank {

/// A set of physics layers, one bit per layer.
struct LayerMask {
    uint32_t Value = 0;

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (Value >> layer) & 1u; }
    friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

class Layers {
public:
    static constexpr int kCount = 32;

    /// Layer index for a name, or -1.
    static int NameToLayer(std::string_view name);
    /// Name of a layer, empty when unnamed.
    static const std::string& LayerToName(int layer);
    /// Mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static void SetName(int layer, std::string name);
    /// Reads {"layers": {"8": "Obstacle", ...}} on top of the built-in names.
    static Status Load(const std::filesystem::path& file);
    /// Back to the built-in names only ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI").
    static void Reset();

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace tank
