#pragma once
// Counts the heap allocations of the benchmark binary (malloc and its relatives, which operator new and the libraries
// use), so a benchmark can report how many a frame makes.
#include <cstdint>

namespace tank::bench {

/// Allocations made so far by this process.
int64_t AllocationsSoFar();

/// While set, called on the allocating thread after each allocation; allocations the hook itself makes are counted
/// but not reported to it. Null stops the reports.
using AllocationHook = void (*)();
void SetAllocationHook(AllocationHook hook);

}  // namespace tank::bench
