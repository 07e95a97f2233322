#pragma once

#include "ui/main_window_widgets.h"

namespace tallimo {

// Gives the main window's controls the names a screen reader speaks: each
// box the caption of the label beside it (and the label becomes its buddy),
// the result boxes without a label of their own their row and column, the
// groups their captions. Run once the labels show their captions.
class MainWindowAccessibility {
public:
    static void describe(const MainWindowWidgets& widgets);
};

} // namespace tallimo
