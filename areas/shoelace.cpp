/*
 * Turns the running cross products into an unsigned area.
 */
#include "shoelace.h"

#include <cmath>

namespace sa {

double Shoelace::Area() const {
    if (n_ == 0)
        return 0;
    // The closing edge stays out of sum_, so Add may continue.
    const long double closed =
        sum_ + (static_cast<long double>(x0_) * py_ - static_cast<long double>(px_) * y0_);
    return static_cast<double>(std::fabs(closed) / 2);
}

} // namespace sa
