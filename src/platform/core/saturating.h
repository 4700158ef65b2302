#pragma once
// Counters that stop at their type's limits: a stored counter at its maximum must not wrap (or, signed, be undefined
// behaviour) when it grows once more.
#include <concepts>
#include <limits>

namespace tank {

/// a + b, held at the largest or smallest value of Int instead of overflowing.
template <std::integral Int>
constexpr Int SaturatingAdd(Int a, Int b) {
    Int sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

}  // namespace tank
