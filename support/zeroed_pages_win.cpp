/*
 * Takes zeroed pages from VirtualAlloc and returns them whole, since MEM_RELEASE demands a size of
 * 0.
 */
#include "zeroed_pages.h"

#include <windows.h>

namespace sa {

void* AllocateZeroedPages(std::size_t bytes) {
    return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void FreeZeroedPages(void* p, std::size_t) {
    if (p != nullptr)
        VirtualFree(p, 0, MEM_RELEASE);
}

} // namespace sa
