#pragma once

#include <QRect>

#include <cmath>
#include <cstdint>
#include <limits>

namespace tallimo {

// The windows are drawn up in twips: 15 twips make one pixel at 96 dots per
// inch. Qt's logical pixels take the place of those pixels, so the windows
// scale on high-DPI screens like any other Qt window.
inline constexpr int kTwipsPerPixel = 15;

// Whole twips, a half going to the even neighbour whatever the floating-point
// rounding mode is; values beyond the 32-bit range stop at its ends, and a
// NaN gives 0.
inline std::int32_t roundTwips(double twips) {
    if (std::isnan(twips)) {
        return 0;
    }
    const double lower = std::floor(twips);
    const double fraction = twips - lower;
    const double rounded =
        fraction < 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) == 0.0) ? lower : lower + 1.0;
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    if (rounded <= static_cast<double>(lowest)) {
        return lowest;
    }
    if (rounded >= static_cast<double>(highest)) {
        return highest;
    }
    return static_cast<std::int32_t>(rounded);
}

// Whole pixels for a position or a size in twips, rounded like roundTwips. A
// whole number of twips never lies half-way between two pixels (15 is odd).
inline int twipsToPixels(double twips) { return roundTwips(twips / kTwipsPerPixel); }

// A control's place in its container and its size, in twips.
struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

inline QRect toPixels(TwipRect r) {
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
            twipsToPixels(r.height)};
}

} // namespace tallimo
