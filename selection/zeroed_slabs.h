#pragma once
// TZeroedSlabs: zeroed blocks of one size for a block array of plain records,
// carved from slabs of the system's pages. Each slab holds as many blocks as
// were handed out before it (up to kMaxSlabBytes), so a long array takes few
// slabs, and slabs of whole large pages, which need few page faults. Every
// block is given back at once, by Release or the destructor.

#include <cstddef>
#include <vector>

namespace sa {

class TZeroedSlabs {
public:
    static constexpr std::size_t kMaxSlabBytes = std::size_t{32} << 20;

    TZeroedSlabs() = default;
    TZeroedSlabs(const TZeroedSlabs&) = delete;
    TZeroedSlabs& operator=(const TZeroedSlabs&) = delete;
    ~TZeroedSlabs() { Release(); }

    // A zeroed block of blockBytes, the same size at every call until
    // Release; throws std::bad_alloc when the system has no memory.
    void* Take(std::size_t blockBytes);
    void Release();
    void swap(TZeroedSlabs& other) noexcept;

private:
    struct Slab {
        void* base;
        std::size_t bytes;
    };
    std::vector<Slab> slabs_;
    std::size_t taken_ = 0; // blocks handed out
    char* next_ = nullptr;  // the unused rest of the last slab
    char* end_ = nullptr;
};

} // namespace sa
