#pragma once
// Replaces the global operator new and delete, so only one source file of a program may include
// it. Steady-state frames must not touch the heap: set `counting` around one and read `news`.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bl::test::heap {
inline std::atomic<bool> counting{false};
inline std::atomic<long> news{0};
}  // namespace bl::test::heap

// AddressSanitizer owns the allocator in its builds; the count is taken in the others.
#if !defined(__SANITIZE_ADDRESS__)
#define BL_COUNT_ALLOCATIONS 1
// The replacements are malloc/free underneath; GCC cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  if (bl::test::heap::counting.load(std::memory_order_relaxed)) ++bl::test::heap::news;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
#endif
