#include "platform/core/random.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace tank {
namespace {

constexpr std::uint64_t kPcgMultiplier = 6364136223846793005ull;
// 2^24 - 1: Value() spreads the top 24 bits so that both 0 and 1 are reachable exactly.
constexpr float kValueSteps = 16777215.0f;

// splitmix64 turns any seed, 0 and small numbers included, into well-mixed state words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

Random& Random::Shared() {
    static Random shared(kDefaultSeed);
    return shared;
}

void Random::Seed(std::uint64_t seed) {
    std::uint64_t mix = seed;
    const std::uint64_t initialState = SplitMix64(mix);
    const std::uint64_t stream = SplitMix64(mix);
    _state = 0;
    _increment = (stream << 1u) | 1u;  // PCG needs an odd increment
    Step();
    _state += initialState;
    Step();
}

void Random::Step() { _state = _state * kPcgMultiplier + _increment; }

std::uint32_t Random::NextUInt() {
    const std::uint64_t old = _state;
    Step();
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint32_t>(std::int64_t{maxExclusive} - minInclusive);
    // Lemire's multiply-and-reject: the low word falling under 2^32 mod span marks the biased draws.
    std::uint64_t product = std::uint64_t{NextUInt()} * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = std::uint64_t{NextUInt()} * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(std::int64_t{minInclusive} + static_cast<std::int64_t>(product >> 32u));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    // Weighted sum rather than a + (b - a) * t: it cannot overflow for far-apart bounds and hits both ends.
    const float value = minInclusive * (1.0f - t) + maxInclusive * t;
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Value() { return static_cast<float>(NextUInt() >> 8u) / kValueSteps; }

glm::vec2 Random::InsideUnitCircle() {
    // Rejection from the square keeps the density exactly uniform and the point never outside.
    while (true) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 Random::InsideUnitSphere() {
    while (true) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    // Height uniform in [-1, 1] gives equal area per band (Archimedes), so the direction is uniform.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace tank
