// Heap allocations made by this benchmark program so far, so that a benchmark can report
// them per iteration and show that a steady-state path allocates nothing.
#pragma once

long AllocationCount();
