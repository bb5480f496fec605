#include "ahead_workers.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace sa {

AheadWorkers::AheadWorkers(std::size_t itemCount, std::function<void(std::size_t)> work,
                           std::int32_t threads)
    : count_(itemCount), work_(std::move(work)),
      done_(std::make_unique<std::atomic<bool>[]>(itemCount)) {
    for (std::size_t k = 0; k < itemCount; ++k)
        done_[k].store(false, std::memory_order_relaxed);
    const std::size_t helpers =
        threads > 1 ? std::min<std::size_t>(static_cast<std::size_t>(threads) - 1, itemCount) : 0;
    for (std::size_t h = 0; h < helpers; ++h) {
        try {
            helpers_.emplace_back([this] {
                while (!quit_.load(std::memory_order_relaxed) && WorkOnNext()) {
                }
            });
        } catch (const std::system_error&) {
            break; // no more threads to be had: the caller does the rest
        }
    }
}

AheadWorkers::~AheadWorkers() {
    quit_.store(true, std::memory_order_relaxed);
    for (std::thread& t : helpers_)
        t.join();
}

bool AheadWorkers::WorkOnNext() {
    const std::size_t k = next_.fetch_add(1, std::memory_order_relaxed);
    if (k >= count_)
        return false;
    work_(k);
    // Sequentially consistent with the caller's waiting_, so that either the
    // caller sees the item done or this sees the caller waiting; taking the
    // mutex puts the notice after the caller's last look.
    done_[k].store(true, std::memory_order_seq_cst);
    if (waiting_.load(std::memory_order_seq_cst)) {
        { const std::lock_guard<std::mutex> lock(waitMutex_); }
        waitDone_.notify_all();
    }
    return true;
}

void AheadWorkers::Wait(std::size_t k) {
    while (!done_[k].load(std::memory_order_acquire)) {
        // Item k is in a helper's hands (or about to be in the caller's, the
        // items before it all being done): work on the next free one
        // meanwhile, and wait only when none is left.
        if (WorkOnNext())
            continue;
        std::unique_lock<std::mutex> lock(waitMutex_);
        waiting_.store(true, std::memory_order_seq_cst);
        waitDone_.wait(lock, [&] { return done_[k].load(std::memory_order_seq_cst); });
        waiting_.store(false, std::memory_order_relaxed);
    }
}

std::int32_t RunThreads(std::int32_t asked) {
    if (asked > 0)
        return asked;
    const unsigned hw = std::thread::hardware_concurrency();
    return hw > 0 ? static_cast<std::int32_t>(hw) : 1;
}

} // namespace sa
