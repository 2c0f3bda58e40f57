#pragma once
// What the benchmark program asks of the global allocator, the libraries included (the
// program's replacement of operator new serves them all): bytes asked in all, bytes held now
// and the number of allocations. One thread, so plain counters.
#include <cstddef>

namespace benchalloc {
extern std::size_t g_allocated;
extern std::size_t g_held;
extern std::size_t g_count;
// Bytes the C heap holds in use now, whoever asked for them (operator new or malloc).
std::size_t HeapInUse();
}  // namespace benchalloc
