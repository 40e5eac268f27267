#include "heap_setup.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>

namespace cli {

namespace {

// The allocator's largest mapping threshold: blocks below it come from the heap and stay there.
constexpr int kMmapThreshold = 32 << 20;
// Free memory at the heap's top kept rather than returned.
constexpr int kTrimThreshold = 256 << 20;
// The stretch of heap advised to huge pages: a million rows' calculation fits in it. Only
// what is touched takes memory.
constexpr std::size_t kPieces = 4;
constexpr std::size_t kPieceBytes = 30u << 20;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

}  // namespace

void prepareHeap()
{
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);

    // Grow the heap by taking pieces below the mapping threshold, advise their span, and free
    // them: the heap keeps the span, and later blocks are cut from it.
    std::array<void *, kPieces> pieces{};
    for (void *&piece : pieces)
        piece = std::malloc(kPieceBytes);
    const auto first = reinterpret_cast<std::uintptr_t>(pieces.front());
    const auto last = reinterpret_cast<std::uintptr_t>(pieces.back()) + kPieceBytes;
    const std::uintptr_t begin = (first + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = last & ~(kHugePage - 1);
    // Pieces far apart (another allocator, a heap that could not grow in one stretch) are left
    // as they are. The advice is a hint: a system without huge pages refuses it harmlessly.
    const bool together = pieces.front() != nullptr && pieces.back() != nullptr && last > first &&
                          last - first < 2 * kPieces * kPieceBytes;
    if (together && end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
    for (void *piece : pieces)
        std::free(piece);
}

}  // namespace cli
