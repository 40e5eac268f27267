#include "heap_setup.h"

#include <cstddef>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <sys/mman.h>

namespace {

// Blocks from this size on are mapped on their own.
constexpr std::size_t kLargeBlock = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

void *allocate(std::size_t size)
{
    if (size < kLargeBlock)
        return std::malloc(size == 0 ? 1 : size);
    // Whole huge pages on a huge page's boundary: the advice then covers every page of the block.
    // It is a hint; a system without huge pages ignores it.
    const std::size_t rounded = (size + kHugePage - 1) & ~(kHugePage - 1);
    void *block = std::aligned_alloc(kHugePage, rounded);
    if (block != nullptr)
        madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

}  // namespace

namespace cli {

void prepareHeap()
{
    // A fixed threshold: the allocator no longer raises it when a mapped block is freed, which
    // would put later blocks of that size back in the heap.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlock));
}

}  // namespace cli

// Every allocation of the program goes through these; the rest of the family calls them.
void *operator new(std::size_t size)
{
    if (void *block = allocate(size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    std::free(block);
}
