#pragma once
// Which pairs of physics layers collide (and raise trigger events). Every pair collides until data says
// otherwise. Process-wide, like the layer names it refers to.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/core/result.h"
#include "platform/scene/layers.h"

namespace tank {

class CollisionMatrix {
public:
    /// True when objects on layers a and b collide.
    static bool Collides(int a, int b);
    /// Turns the pair (a, b) on or off; symmetric.
    static void SetCollides(int a, int b, bool collides);
    /// Every layer that collides with `layer`: the mask a query on that layer's behalf would use.
    static LayerMask MaskFor(int layer);
    /// Replaces the matrix with "all collide" minus {"ignoreCollisions": [["Bullet", "Bullet"], ...]} (layer
    /// names). The key may sit in layers.json next to "layers"; on an error the matrix is left as it was.
    static Status Load(const std::filesystem::path& file);
    /// Every pair collides again.
    static void Reset();

private:
    static std::array<uint32_t, Layers::kCount>& Rows();
};

}  // namespace tank
