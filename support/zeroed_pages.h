#pragma once
// Memory taken straight from the system's pages, which come zeroed: a large
// array of plain records needs no second pass that writes its zeros. A
// request of whole large pages (kLargePageBytes) is aligned to them and, where
// the system offers it, backed by them: one page fault instead of 512.

#include <cstddef>

namespace sa {

inline constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;

// bytes of zeroed memory, aligned for any record; nullptr when there is none.
void* AllocateZeroedPages(std::size_t bytes);
// Gives back what AllocateZeroedPages(bytes) gave, with the same bytes.
void FreeZeroedPages(void* p, std::size_t bytes);

} // namespace sa
