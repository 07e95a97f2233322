#include "app/heap_start.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace tallimo {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
constexpr std::uintptr_t kPage = 4096;

std::uintptr_t programBreak() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

} // namespace

void startHeapOnHugePage() {
    if (mallinfo2().arena != 0) {
        return; // the heap is there already, its first pages in use
    }
    // malloc takes its heap from the program break, and its first growth
    // writes its own records at the bottom of what it gets. The kernel gives
    // a huge page only to an aligned block that nothing has touched yet. So
    // the break moves up to one page below a huge-page boundary first: the
    // records fill that page, and the block above stays untouched until it
    // is advised below. The space skipped is never touched and takes no
    // memory.
    const std::uintptr_t start = programBreak();
    if (start == static_cast<std::uintptr_t>(-1)) {
        return;
    }
    const std::uintptr_t block = (start + kPage + kHugePage - 1) & ~(kHugePage - 1);
    if (sbrk(static_cast<std::intptr_t>(block - kPage - start)) == reinterpret_cast<void*>(-1)) {
        return;
    }
    // malloc grows and trims its heap with this much to spare: its first
    // growth spans the block, and no trim cuts into it later.
    mallopt(M_TOP_PAD, static_cast<int>(kHugePage));
    void* volatile first = std::malloc(1); // volatile: the compiler may drop an unused pair
    std::free(first);
    if (programBreak() >= block + kHugePage) {
        madvise(reinterpret_cast<void*>(block), kHugePage, MADV_HUGEPAGE);
    }
}

} // namespace tallimo
