/*
 * Replaces the global operator new and delete so that allocations through them update shared
 * counters, the size stored before each block letting delete subtract exactly what new added.
 */
#include "bench_alloc.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace benchalloc {
std::size_t g_allocated = 0;
std::size_t g_held = 0;
std::size_t g_count = 0;
std::size_t HeapInUse() { return mallinfo2().uordblks; }
}  // namespace benchalloc

namespace {
// Each block keeps its size in a header in front of it.
constexpr std::size_t kHeader = alignof(std::max_align_t);
}  // namespace

// With a 16-byte header, a request for 100 bytes asks malloc for 116 but adds 100 to the counters.
void* operator new(std::size_t size) {
  auto* base = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (!base) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(base) = size;
  benchalloc::g_allocated += size;
  benchalloc::g_held += size;
  ++benchalloc::g_count;
  return base + kHeader;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  unsigned char* base = static_cast<unsigned char*>(p) - kHeader;
  benchalloc::g_held -= *reinterpret_cast<std::size_t*>(base);
  std::free(base);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
