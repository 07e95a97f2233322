#pragma once

#include <QColor>
#include <QPalette>

#include "ui/form1_widgets.h"

namespace tallimo {

// The main window's colour scheme: light grey around darker grey groups,
// result boxes in the system's shadow colour with light text, and the
// after-tax salary in red on dark red. Two colours come from the user's
// scheme: the 3D shadow colour (QPalette::Dark) and the window background
// colour (QPalette::Base, the background of text boxes).
class Form1Colours {
public:
    static inline const QColor kFormBack{210, 210, 210};
    static inline const QColor kFrame1Back{230, 230, 230};
    static inline const QColor kGroupBack{210, 210, 210};
    static inline const QColor kNoticeText{180, 180, 180};
    static inline const QColor kAfterTaxBack{55, 0, 0};
    static inline const QColor kAfterTaxText{255, 0, 0};

    // system is the user's palette, the source of the two scheme colours.
    static void apply(const Form1Widgets& widgets, const QPalette& system);
};

} // namespace tallimo
