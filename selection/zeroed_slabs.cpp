/*
 * Hands out blocks by moving next_ through the newest slab, and allocates another slab when the
 * rest is too short; Release gives all slabs back together.
 */
#include "zeroed_slabs.h"

#include <algorithm>
#include <new>
#include <utility>

#include "zeroed_pages.h"

namespace sa {

void* TZeroedSlabs::Take(std::size_t blockBytes) {
    if (static_cast<std::size_t>(end_ - next_) < blockBytes) {
        // While taken_ is 0 the min gives 0, so max makes the first slab one block long before any
        // rounding.
        std::size_t bytes = std::max(blockBytes, std::min(taken_ * blockBytes, kMaxSlabBytes));
        if (bytes >= kLargePageBytes)
            bytes = (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
        // Room is reserved before the pages exist, so push_back cannot throw and lose them.
        slabs_.reserve(slabs_.size() + 1);
        void* base = AllocateZeroedPages(bytes);
        if (base == nullptr)
            throw std::bad_alloc();
        slabs_.push_back({base, bytes});
        next_ = static_cast<char*>(base);
        end_ = next_ + bytes;
    }
    void* block = next_;
    next_ += blockBytes;
    ++taken_;
    return block;
}

void TZeroedSlabs::Release() {
    for (const Slab& s : slabs_)
        FreeZeroedPages(s.base, s.bytes);
    slabs_.clear();
    taken_ = 0;
    next_ = end_ = nullptr;
}

void TZeroedSlabs::swap(TZeroedSlabs& other) noexcept {
    slabs_.swap(other.slabs_);
    std::swap(taken_, other.taken_);
    std::swap(next_, other.next_);
    std::swap(end_, other.end_);
}

} // namespace sa
