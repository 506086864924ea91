#pragma once

#include <cstddef>

// This binary replaces the global operator new to count every heap allocation, so it holds
// only tests that count them.
std::size_t AllocationCount();
// While on, and BATTALION_ALLOCATION_TRACE is set, each allocation prints its call stack.
void TraceAllocations(bool on);

// Allocations made while running body.
template <class F>
std::size_t AllocationsDuring(F&& body) {
  const std::size_t before = AllocationCount();
  body();
  return AllocationCount() - before;
}
