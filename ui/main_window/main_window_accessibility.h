#pragma once

#include "ui/main_window/main_window_widgets.h"

namespace tallimo {

// Gives the main window's controls the names a screen reader speaks: each
// box the caption of the label beside it (and the label becomes its buddy),
// the result boxes without a label of their own their row and column, the
// groups their captions. Run once the labels show their captions.
namespace MainWindowAccessibility {

// Makes assistive tools see the window's results and its banner as
// ReadOnlyTextAccessible and BannerAccessible describe, and the Compare
// window as a window. Run before the controls are made: a tool may ask for
// a control as soon as it exists.
void installInterfaces();

void describe(const MainWindowWidgets& widgets);

} // namespace MainWindowAccessibility

} // namespace tallimo
