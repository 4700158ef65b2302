#pragma once
// Date-times in the save file: a signed 64-bit value whose low 62 bits count 100 ns ticks since
// 0001-01-01 00:00:00 (proleptic Gregorian) and whose top two bits give the kind (01 = UTC).
#include <chrono>
#include <cstdint>

namespace tank::game::DateTimeBinary {

inline constexpr int64_t kUtcKind = int64_t{1} << 62;
/// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr int64_t kUnixEpochTicks = 621355968000000000;

inline int64_t FromUtc(std::chrono::system_clock::time_point time) {
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(time.time_since_epoch());
    return (kUnixEpochTicks + ticks.count()) | kUtcKind;
}

inline int64_t UtcNow() { return FromUtc(std::chrono::system_clock::now()); }

/// The tick count without the kind bits.
inline int64_t Ticks(int64_t binary) { return binary & ((int64_t{1} << 62) - 1); }

}  // namespace tank::game::DateTimeBinary
