#pragma once
// Counts the heap allocations of the benchmark binary (malloc and its relatives, which operator new and the libraries
// use), so a benchmark can report how many a frame makes.
#include <cstdint>

namespace tank::bench {

/// Allocations made so far by this process.
int64_t AllocationsSoFar();

}  // namespace tank::bench
