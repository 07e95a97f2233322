/*
 * Rounds pointer and window coordinates to 32-bit integers and turns a left-button drag into a new
 * window position. press stores where the press fell and, through moved, the window's current
 * top-left; move adds the pointer's travel from that anchor to the stored top-left. So a press
 * must come before the moves it steers, and moved must be called again once the window has moved,
 * for later positions to build on the new place.
 */
#include "ui/about_drag.h"

#include <cmath>
#include <limits>

namespace tallimo {

namespace {

// Rounds half to even whatever the floating-point rounding mode is.
double roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction < 0.5) {
        return lower;
    }
    if (fraction > 0.5) {
        return lower + 1.0;
    }
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd)
    // gives -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

} // namespace

std::int32_t AboutDrag::roundTwips(double twips)
{
    // NaN rounds to 0 rather than reaching the comparisons below, which it would fail.
    if (std::isnan(twips)) {
        return 0;
    }
    const double rounded = roundHalfEven(twips);
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // Values at or past either limit, infinities included, clamp to that limit, so the cast below
    // only sees values in range.
    if (rounded <= static_cast<double>(lowest)) {
        return lowest;
    }
    if (rounded >= static_cast<double>(highest)) {
        return highest;
    }
    return static_cast<std::int32_t>(rounded);
}

int AboutDrag::twipsToPixels(double twips)
{
    // Divides before rounding, so the pixel count is rounded once, half to even, and clamped like
    // any other value.
    return roundTwips(twips / kTwipsPerPixel);
}

AboutDrag::PressOutcome AboutDrag::press(int button, float x, float y, double windowLeft,
                                         double windowTop)
{
    // Only a left press in the corner zone closes; it records nothing, so a later move still uses
    // the previous anchor.
    if (button == kLeftButton && x >= kCloseZoneLeft && y <= kCloseZoneBottom) {
        return PressOutcome::Close;
    }
    // Any other press, of any button, becomes the drag's anchor and stores the window's place.
    anchorX_ = roundTwips(x);
    anchorY_ = roundTwips(y);
    moved(windowLeft, windowTop);
    return PressOutcome::Recorded;
}

std::optional<AboutDrag::Position> AboutDrag::move(int buttons, float x, float y) const
{
    // Any value of buttons other than exactly kLeftButton gives no position.
    if (buttons != kLeftButton) {
        return std::nullopt;
    }
    // The sums are formed in double and handed on in single precision.
    const double left = static_cast<double>(aboutLeft_) + (static_cast<double>(x) - anchorX_);
    // Window stored at (100, 50), anchor (10, 10), pointer at (30, 15): the new position is (120,
    // 55).
    const double top = static_cast<double>(aboutTop_) + (static_cast<double>(y) - anchorY_);
    return Position{static_cast<float>(left), static_cast<float>(top)};
}

void AboutDrag::moved(double windowLeft, double windowTop)
{
    aboutLeft_ = roundTwips(windowLeft);
    aboutTop_ = roundTwips(windowTop);
}

} // namespace tallimo
