#pragma once
// Elliptical outlines measured point by point. Each point is the one that
// EllipsePoint gives with no tilt, and the shoelace sum runs in PolygonArea's
// order with the same extended arithmetic, so an area comes out bit for bit as
// from a whole point list, without holding one.
//
// The sine and cosine of a parameter come from one sincosl call (the same
// extended values as sinl and cosl). A whole turn from t = 0 runs through the
// same parameters for every ellipse of a run, since the running sum depends
// on N alone; a FullTurn table takes their sines and cosines once.

#include <cstdint>
#include <vector>

namespace sa {

// cos t and sin t, extended, at the first N parameters of a whole turn: t = 0,
// then t + 2pi/N after each, summed in doubles.
class FullTurn {
public:
    struct Trig {
        long double c;
        long double s;
    };

    explicit FullTurn(std::int32_t N);
    std::int32_t N() const { return n_; }
    const Trig& operator[](std::int32_t i) const { return trig_[static_cast<std::size_t>(i)]; }

private:
    std::int32_t n_;
    std::vector<Trig> trig_;
};

// The shoelace sum of PolygonArea, fed one point at a time.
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

// Adds count points of the ellipse (centre, radius r, flattening he, no
// tilt) from parameter t, stepping by step as a running sum.
void AddArcPoints(Shoelace& sum, double cx, double cy, double r, double he, double t, double step,
                  std::int32_t count);
// Adds the first count points (count <= N) of a whole turn from t = 0 with
// the step 2pi/N, from the table when it is for this N.
void AddTurnPoints(Shoelace& sum, double cx, double cy, double r, double he, std::int32_t N,
                   std::int32_t count, const FullTurn* turn);

} // namespace sa
