#pragma once

#include <QRect>

namespace tallimo {

// The window's layout is drawn up in twips: 15 twips make one pixel at
// 96 dots per inch. Qt's logical pixels take the place of those pixels, so
// the window scales on high-DPI screens like any other Qt window.
inline constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel. A twip count never lies half-way between two
// pixels (15 is odd), so no tie needs breaking.
constexpr int twipsToPixels(int twips) {
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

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
