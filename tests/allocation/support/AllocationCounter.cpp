/*
 * Replaces the global operator new and delete so that a call of new adds one to a shared counter,
 * and callers compare its value before and after a piece of code. The counter goes up before
 * memory is asked for, so a failed attempt counts too. Memory comes from malloc or aligned_alloc,
 * which is why free serves in all the deletes. With tracing on, a counted call also writes its
 * stack to standard error.
 */
#include "allocation/support/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {

std::size_t g_allocations = 0;
// Set BATTALION_ALLOCATION_TRACE to see where counted allocations come from (addresses for
// addr2line, on standard error), while a test has tracing on.
bool g_tracing = false;
const bool g_traceWanted = std::getenv("BATTALION_ALLOCATION_TRACE") != nullptr;

void Trace() {
  if (!g_tracing || !g_traceWanted) return;
  g_tracing = false;  // backtrace may allocate on its first call
  void* frames[24];
  const int count = backtrace(frames, 24);
  const char separator[] = "---- allocation\n";
  (void)!write(2, separator, sizeof separator - 1);
  backtrace_symbols_fd(frames, count, 2);
  g_tracing = true;
}

void* Allocate(std::size_t size) {
  ++g_allocations;
  Trace();
  // malloc(0) may return null, which would look like a failure here, while new must give a real
  // pointer even for size 0; so one byte is asked for.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  ++g_allocations;
  Trace();
  const std::size_t align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up: 20
  // bytes at alignment 16 become (20 + 15) / 16 * 16 = 32.
  if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) {
    return memory;
  }
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  Trace();
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  Trace();
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

std::size_t AllocationCount() { return g_allocations; }
void TraceAllocations(bool on) { g_tracing = on; }
