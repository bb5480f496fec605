#pragma once
// Work items done ahead of a caller that needs their results in order, by
// helper threads.
//
// The items are numbered 0, 1, 2, ... in the order in which the caller will
// need them. Helpers take the next item not yet taken, one at a time, so each
// thread works on one item at a time. The caller waits for the items in
// order with Wait; rather than wait idle it works on free items itself. An
// item's work must give the same result whichever thread does it, and the
// caller combines the results in its own order, so what it computes does not
// depend on the number of threads.
//
// Destroying the object stops the helpers: each finishes the item in hand.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sa {

class AheadWorkers {
public:
    // work(k) does item k; it runs on any thread, writes only what belongs to
    // item k and otherwise only reads. threads counts the caller: 1 means no
    // helper thread.
    AheadWorkers(std::size_t itemCount, std::function<void(std::size_t)> work,
                 std::int32_t threads);
    ~AheadWorkers();
    AheadWorkers(const AheadWorkers&) = delete;
    AheadWorkers& operator=(const AheadWorkers&) = delete;

    // Returns once item k (below the item count) is done; what its work wrote
    // is then visible to the caller.
    void Wait(std::size_t k);

private:
    // Takes the next free item and does it; false when none is left.
    bool WorkOnNext();

    std::size_t count_;
    std::function<void(std::size_t)> work_;
    std::unique_ptr<std::atomic<bool>[]> done_;
    // The caller waiting for an item. Not std::atomic::wait: without a futex
    // (MinGW-w64's libstdc++ 12) it checks the value and then waits on a
    // condition variable that a notify may reach in between, which left the
    // caller waiting for good after the helpers had ended.
    std::atomic<bool> waiting_{false};
    std::mutex waitMutex_;
    std::condition_variable waitDone_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> quit_{false};
    std::vector<std::thread> helpers_;
};

// Threads for a run: one per core for 0 (at least 1), else the number asked
// for.
std::int32_t RunThreads(std::int32_t asked);

} // namespace sa
