#pragma once
// The shoelace sum of PolygonArea fed one point at a time, in its order and
// with its extended arithmetic, so that the triangle and the quadrilateral
// come out bit for bit as from a point list without holding one.

#include <cstdint>

namespace sa {

class Shoelace {
public:
    void Add(double x, double y) {
        if (n_ == 0) {
            x0_ = x;
            y0_ = y;
        } else {
            sum_ += static_cast<long double>(x) * py_ - static_cast<long double>(px_) * y;
        }
        px_ = x;
        py_ = y;
        ++n_;
    }
    // PolygonArea of the points added so far.
    double Area() const;

private:
    long double sum_ = 0;
    double x0_ = 0, y0_ = 0, px_ = 0, py_ = 0;
    std::int64_t n_ = 0;
};

} // namespace sa
