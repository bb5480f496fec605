#pragma once
// TBlockArray: the growable array of the store's entity kinds and order list.
//
// Records live in blocks of 1000, so lengthening the array adds blocks and
// never copies or moves the records already stored: a file of a million
// entities is read without a second copy of its largest array, and a record
// keeps its address while the array grows. The length ("size") may be set to
// any value, as for a vector; index it below size(). Blocks are only given
// back by clear() or swap.
//
// A record type marked kZeroBitsRecord (plain numbers whose value-initialised
// state is all bits zero) takes its blocks from slabs of the system's zeroed
// pages (TZeroedSlabs) instead of writing every record twice, once zeroed
// and once read, and with few page faults.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "zeroed_slabs.h"

namespace sa {

// Set for record types whose T{} is all bits zero (see above).
template <class T> inline constexpr bool kZeroBitsRecord = false;

template <class T> class TBlockArray {
public:
    static constexpr std::size_t kBlock = 1000;

    TBlockArray() = default;
    TBlockArray(const TBlockArray& other) : size_(0) { CopyFrom(other); }
    ~TBlockArray() { clear(); }
    TBlockArray(TBlockArray&& other) noexcept { swap(other); }
    TBlockArray& operator=(const TBlockArray& other) {
        if (this != &other) {
            TBlockArray copy(other);
            swap(copy);
        }
        return *this;
    }
    TBlockArray& operator=(TBlockArray&& other) noexcept {
        TBlockArray moved(std::move(other));
        swap(moved);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Records that fit without adding a block.
    std::size_t capacity() const { return blocks_.size() * kBlock; }

    T& operator[](std::size_t i) { return blocks_[i / kBlock][i % kBlock]; }
    const T& operator[](std::size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    // New records are value-initialised; records cut off are reset to that
    // state and their blocks kept.
    void resize(std::size_t n) {
        const std::size_t needed = (n + kBlock - 1) / kBlock;
        while (blocks_.size() < needed)
            AddBlock();
        for (std::size_t i = n; i < size_; ++i)
            (*this)[i] = T{};
        size_ = n;
    }
    // Length 0 with every block given back.
    void clear() {
        if constexpr (kZeroBitsRecord<T>) {
            slabs_.Release();
        } else {
            for (T* block : blocks_)
                delete[] block;
        }
        blocks_.clear();
        size_ = 0;
    }
    void swap(TBlockArray& other) noexcept {
        blocks_.swap(other.blocks_);
        slabs_.swap(other.slabs_);
        std::swap(size_, other.size_);
    }

    template <class Ref, class Owner> class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Ref*;
        using reference = Ref&;

        Iterator() = default;
        Iterator(Owner* a, std::size_t i) : a_(a), i_(i) {}
        reference operator*() const { return (*a_)[i_]; }
        pointer operator->() const { return &(*a_)[i_]; }
        reference operator[](difference_type n) const { return (*a_)[i_ + Step(n)]; }
        Iterator& operator++() { return ++i_, *this; }
        Iterator operator++(int) { return Iterator(a_, i_++); }
        Iterator& operator--() { return --i_, *this; }
        Iterator operator--(int) { return Iterator(a_, i_--); }
        Iterator& operator+=(difference_type n) { return i_ += Step(n), *this; }
        Iterator& operator-=(difference_type n) { return i_ -= Step(n), *this; }
        Iterator operator+(difference_type n) const { return Iterator(a_, i_ + Step(n)); }
        friend Iterator operator+(difference_type n, const Iterator& it) { return it + n; }
        Iterator operator-(difference_type n) const { return Iterator(a_, i_ - Step(n)); }
        difference_type operator-(const Iterator& o) const {
            return static_cast<difference_type>(i_) - static_cast<difference_type>(o.i_);
        }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }
        auto operator<=>(const Iterator& o) const { return i_ <=> o.i_; }

    private:
        // A negative step wraps round, as unsigned arithmetic does, so adding
        // it moves back.
        static std::size_t Step(difference_type n) { return static_cast<std::size_t>(n); }

        Owner* a_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = Iterator<T, TBlockArray>;
    using const_iterator = Iterator<const T, const TBlockArray>;

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, size_); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }

private:
    T* NewBlock() {
        if constexpr (kZeroBitsRecord<T>) {
            static_assert(std::is_trivially_copyable_v<T> && std::is_aggregate_v<T>,
                          "zeroed blocks hold plain records only");
            // Zeroed storage of an aggregate of plain numbers: its records
            // begin their lifetime there with the value T{}.
            return static_cast<T*>(slabs_.Take(sizeof(T) * kBlock));
        } else {
            return new T[kBlock]();
        }
    }

    void AddBlock() {
        blocks_.push_back(nullptr); // room first, so that the new block is never lost
        try {
            blocks_.back() = NewBlock();
        } catch (...) {
            blocks_.pop_back();
            throw;
        }
    }

    void CopyFrom(const TBlockArray& other) {
        try {
            for (const T* block : other.blocks_) {
                AddBlock();
                std::copy(block, block + kBlock, blocks_.back());
            }
        } catch (...) {
            clear();
            throw;
        }
        size_ = other.size_;
    }

    std::vector<T*> blocks_; // owned: by slabs_ for plain records, else each by new[]
    TZeroedSlabs slabs_;
    std::size_t size_ = 0;
};

} // namespace sa
