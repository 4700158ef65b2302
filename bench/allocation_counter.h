#pragma once
// Counts heap allocations made through the global operator new in the benchmark binary, so a benchmark can report
// how many a frame makes. The counting replacements live in allocation_counter.cpp.
#include <cstdint>

namespace tank::bench {

/// Allocations made so far by this process through operator new.
int64_t AllocationsSoFar();

}  // namespace tank::bench
