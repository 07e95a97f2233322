#pragma once

#include <vector>

namespace tallimo {

// The steps of an axis: round numbers, 1, 2 or 5 times a power of ten.
class ChartScale {
public:
    // A round step that cuts the range from low to high into about `count`.
    static double step(double low, double high, int count);
    // The multiples of step from low to high.
    static std::vector<double> ticks(double low, double high, int count);
};

} // namespace tallimo
