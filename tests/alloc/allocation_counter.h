#pragma once
// Counts the heap allocations made through operator new while counting is on. This test
// binary replaces the global operator new to do so; under the address sanitizer, which has
// its own, nothing is replaced and available() is false.

#include <cstdint>

namespace gb::test {

bool allocation_counting_available();
void set_allocation_counting(bool on);
int64_t allocations_counted();
void reset_allocation_count();

}  // namespace gb::test
