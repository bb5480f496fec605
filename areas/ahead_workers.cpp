#include "ahead_workers.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace sa {

AheadWorkers::AheadWorkers(std::size_t itemCount, std::function<void(std::size_t)> work,
                           std::int32_t threads)
    : count_(itemCount), work_(std::move(work)),
      done_(std::make_unique<std::atomic<std::int32_t>[]>(itemCount)) {
    for (std::size_t k = 0; k < itemCount; ++k)
        done_[k].store(0, std::memory_order_relaxed);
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
    done_[k].store(1, std::memory_order_release);
    done_[k].notify_all();
    return true;
}

void AheadWorkers::Wait(std::size_t k) {
    while (done_[k].load(std::memory_order_acquire) == 0) {
        // Item k is in a helper's hands (or about to be in the caller's, the
        // items before it all being done): work on the next free one
        // meanwhile, and wait only when none is left.
        if (!WorkOnNext())
            done_[k].wait(0, std::memory_order_acquire);
    }
}

std::int32_t RunThreads(std::int32_t asked) {
    if (asked > 0)
        return asked;
    const unsigned hw = std::thread::hardware_concurrency();
    return hw > 0 ? static_cast<std::int32_t>(hw) : 1;
}

} // namespace sa
