// Heap allocations of the program so far, counted by replaced global allocation functions
// (tests/support/AllocationCounter.cpp), so a test or benchmark can show that a steady-state
// path allocates nothing. Link the test_support library to get them.
#pragma once

namespace testsupport {

// Every form of global operator new counts once.
[[nodiscard]] long long AllocationCount();

// The allocations made since the window opened.
class AllocationWindow {
public:
    AllocationWindow() : m_start(AllocationCount()) {}
    [[nodiscard]] long long Count() const { return AllocationCount() - m_start; }

private:
    long long m_start;
};

}  // namespace testsupport
