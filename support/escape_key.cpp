// The process-wide Esc key probe. A lock guards it because the window sets it
// while a worker may be polling it.

#include "escape_key.h"

#include <mutex>
#include <utility>

namespace sa {

namespace {

std::mutex& ProbeMutex() {
    static std::mutex m;
    return m;
}

EscapeProbe& Probe() {
    static EscapeProbe probe = SystemEscapeProbe();
    return probe;
}

} // namespace

void SetEscapeProbe(EscapeProbe probe) {
    std::lock_guard<std::mutex> lock(ProbeMutex());
    Probe() = std::move(probe);
}

bool EscapePressed() {
    EscapeProbe probe;
    {
        std::lock_guard<std::mutex> lock(ProbeMutex());
        probe = Probe();
    }
    // Called outside the lock so that a slow probe never blocks SetEscapeProbe.
    return probe ? probe() : false;
}

} // namespace sa
