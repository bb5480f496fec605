#include "zeroed_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace sa {

void* AllocateZeroedPages(std::size_t bytes) {
    const bool large = bytes % kLargePageBytes == 0;
    // Whole large pages: map one more and cut the ends off, so that the
    // memory starts on a large page.
    const std::size_t mapped = large ? bytes + kLargePageBytes : bytes;
    void* p = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    if (!large)
        return p;
    auto* const start = static_cast<char*>(p);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    const std::size_t head = (kLargePageBytes - address % kLargePageBytes) % kLargePageBytes;
    if (head != 0)
        munmap(start, head);
    if (kLargePageBytes - head != 0)
        munmap(start + head + bytes, kLargePageBytes - head);
#if defined(MADV_HUGEPAGE)
    madvise(start + head, bytes, MADV_HUGEPAGE); // a hint: small pages serve as well
#endif
    return start + head;
}

void FreeZeroedPages(void* p, std::size_t bytes) {
    if (p != nullptr)
        munmap(p, bytes);
}

} // namespace sa
