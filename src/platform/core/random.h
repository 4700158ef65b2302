#pragma once
// The engine's one random number generator. PCG32 (XSH RR) seeded through splitmix64, written out here
// so a seed gives the same sequence whatever standard library the game is built against.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tank {

class Random {
public:
    /// Seed the process-wide generator starts from until the engine reseeds it.
    static constexpr std::uint64_t kDefaultSeed = 0x5EEDu;

    /// A generator whose sequence is fixed by seed.
    explicit Random(std::uint64_t seed);

    /// The generator the whole game shares. Not thread-safe: draw from it on the main thread only.
    static Random& Shared();

    /// Restarts the sequence: after Seed(n) the draws match those of a fresh Random(n).
    void Seed(std::uint64_t seed);

    /// Next raw 32 bits.
    std::uint32_t NextUInt();
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float between the two bounds, both included; the bounds may come in either order.
    float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1], both ends included.
    float Value();
    /// Uniform point in the unit disk (length <= 1).
    glm::vec2 InsideUnitCircle();
    /// Uniform point in the unit ball (length <= 1).
    glm::vec3 InsideUnitSphere();
    /// Uniform direction on the unit sphere.
    glm::vec3 OnUnitSphere();

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment = 1;

    void Step();
};

}  // namespace tank
