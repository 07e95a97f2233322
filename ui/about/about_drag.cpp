/*
 * Turns the About window's presses and moves, in twips, into a close request or the window's next
 * position: press stores the pointer's anchor and the window's place, move offsets that place by
 * the pointer's travel, and moved stores where the window landed.
 */
#include "ui/about/about_drag.h"

#include "ui/widgets/twips.h"

namespace tallimo {

AboutDrag::PressOutcome AboutDrag::press(int button, float x, float y, double windowLeft,
                                         double windowTop)
{
    // Only a left press closes; a right or middle press in the zone records a drag instead.
    if (button == kLeftButton && x >= kCloseZoneLeft && y <= kCloseZoneBottom) {
        return PressOutcome::Close;
    }
    anchorX_ = roundTwips(x);
    anchorY_ = roundTwips(y);
    moved(windowLeft, windowTop);
    return PressOutcome::Recorded;
}

std::optional<AboutDrag::Position> AboutDrag::move(int buttons, float x, float y) const
{
    if (buttons != kLeftButton) {
        return std::nullopt;
    }
    // The sums are formed in double and handed on in single precision.
    const double left = static_cast<double>(aboutLeft_) + (static_cast<double>(x) - anchorX_);
    const double top = static_cast<double>(aboutTop_) + (static_cast<double>(y) - anchorY_);
    return Position{static_cast<float>(left), static_cast<float>(top)};
}

void AboutDrag::moved(double windowLeft, double windowTop)
{
    aboutLeft_ = roundTwips(windowLeft);
    aboutTop_ = roundTwips(windowTop);
}

} // namespace tallimo
