#pragma once

#include "ui/main_window/main_window_widgets.h"

class QWidget;

namespace tallimo {

// Builds the controls of the main window inside its client area: every frame,
// label, box, the check box and the banner at its place and size, with its
// caption, font and look. It connects nothing; the boxes receive their texts
// from the calculator (FieldBinding) and their colours from MainWindowColours.
namespace MainWindowLayout {

// The client area below the menu bar, in pixels.
inline constexpr int kClientWidth = 473;
inline constexpr int kClientHeight = 451;

// client becomes the fixed-size client area holding every control.
MainWindowWidgets build(QWidget& client);

// Chains the controls that take the focus in the window's Tab order.
void setTabOrder(const MainWindowWidgets& widgets);

} // namespace MainWindowLayout

} // namespace tallimo
