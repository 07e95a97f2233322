/*
 * Picks round steps for an axis and lists the tick values that fall on multiples of a step between
 * a low and a high bound.
 */
#include "ui/chart/chart_scale.h"

#include <cmath>

namespace tallimo {
namespace {

// Returns the smallest of 1, 2, 2.5, 5 or 10 times the value's power of ten that reaches the
// value. For 3400 the power is 1000, and the step is 5000.
double roundUp(double value) {
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * power >= value * (1 - 1e-12))
            return factor * power;
    }
    return 10 * power;
}

} // namespace

double ChartScale::step(double low, double high, int count) {
    const double range = high - low;
    return range > 0 && count > 0 ? roundUp(range / count) : 1;
}

std::vector<double> ChartScale::ticks(double low, double high, int count) {
    const double by = step(low, high, count);
    std::vector<double> ticks;
    // Starts at the first multiple at or above low; the small tolerances keep float drift from
    // dropping the last tick or leaving a tiny nonzero value where zero belongs.
    for (double tick = std::ceil(low / by - 1e-9) * by; tick <= high + by * 1e-9; tick += by)
        ticks.push_back(std::abs(tick) < by * 1e-9 ? 0 : tick);
    return ticks;
}

} // namespace tallimo
