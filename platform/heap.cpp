#include "platform/heap.h"

#include <cstdlib> // defines __GLIBC__ under the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillmend {

void KeepHeapSmall() noexcept
{
#if defined(__GLIBC__)
    // Setting either bound fixes both: the C library stops moving them.
    constexpr int kBound = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kBound);
    mallopt(M_TRIM_THRESHOLD, kBound);
#endif
}

void GiveBackFreeHeap() noexcept
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace quillmend
