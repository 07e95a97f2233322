#pragma once

#include <cstdint>
#include <optional>

namespace tallimo {

// The About window has no title bar: a left press in its top-right corner
// closes it, and dragging its surface with the left button moves it. This
// class keeps the drag state and does that arithmetic in twips (ui/twips.h),
// free of any widget, so the window only converts its mouse events. Every
// value it records is rounded to whole twips with roundTwips.
class AboutDrag {
public:
    // Mouse buttons as the window reports them; a move reports the sum of
    // the buttons held down.
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;
    static constexpr int kMiddleButton = 4;

    // The close zone: the rightmost 300 twips of the top 200 twips of the
    // 3000-twip-wide window, both bounds included.
    static constexpr float kCloseZoneLeft = 2700.0F;
    static constexpr float kCloseZoneBottom = 200.0F;

    enum class PressOutcome { Close, Recorded };

    // A window position in twips, as handed to the window system.
    struct Position {
        float left = 0.0F;
        float top = 0.0F;
    };

    // A press of `button` at (x, y), twips from the window's top-left corner,
    // while the window stands at (windowLeft, windowTop) twips on the screen.
    // A left press in the close zone asks to close and changes nothing; any
    // other press records the drag state.
    PressOutcome press(int button, float x, float y, double windowLeft, double windowTop);

    // A move to (x, y) with `buttons` held. Only the left button alone drags:
    // the answer is where the window goes, which the caller then reports back
    // through moved(). Any other combination leaves the window where it is.
    std::optional<Position> move(int buttons, float x, float y) const;

    // Records where the window stands after a move.
    void moved(double windowLeft, double windowTop);

    std::int32_t aboutLeft() const { return aboutLeft_; }
    std::int32_t aboutTop() const { return aboutTop_; }
    std::int32_t anchorX() const { return anchorX_; }
    std::int32_t anchorY() const { return anchorY_; }

private:
    std::int32_t aboutLeft_ = 0;
    std::int32_t aboutTop_ = 0;
    std::int32_t anchorX_ = 0;
    std::int32_t anchorY_ = 0;
};

} // namespace tallimo
