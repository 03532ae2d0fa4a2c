/*
 * Passes the fixed threshold and the heap trim to glibc, keeping no spare room at the heap's top.
 */
#include "app/allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void tune_allocator() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMmapThreshold));
#endif
}

void release_freed_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace app
