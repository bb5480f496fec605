#pragma once
// The running sum start + step + step + ... of count additions, each rounded
// to nearest (ties to even) in the floating type, bit for bit as a loop that
// adds one step at a time leaves it, in a time that does not grow with count.
//
// While the sum stays inside one binade every addition adds the same number
// of units in its last place, so the sum jumps to the last addition before
// the binade's edge; the additions next to an edge (and through zero) are made
// one at a time: a few per binade the sum passes through. A count of 0 or
// less leaves start as it is; an infinite or NaN start or step gives what the
// loop gives.
//
// double is the type of an outline's parameter; long double (the x87 80-bit
// format on the systems built for) takes the same path with 64-bit
// significands.

#include <cstdint>

namespace sa {

double RunningSum(double start, double step, std::int64_t count);
long double RunningSum(long double start, long double step, std::int64_t count);

// How many of the additions of RunningSum are made one at a time rather than
// jumped over.
std::int64_t RunningSumSingleAdditions(double start, double step, std::int64_t count);
std::int64_t RunningSumSingleAdditions(long double start, long double step, std::int64_t count);

} // namespace sa
