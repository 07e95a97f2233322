#pragma once

#include <QColor>
#include <QPalette>

#include "ui/chart/pay_split.h"

namespace tallimo {

// The pictures' colours, drawn from a palette: the desktop's on screen, a
// light one on paper. Parts differ in lightness and, for contributions and
// the saving, in pattern too, so that they stay apart without hue and in
// grey; labels say what each is.
struct ChartColours {
    QColor background;
    QColor text;
    QColor grid;
    // The edges of bands and contributions: darker than the grid.
    QColor edge;
    QColor accent;

    struct PartLook {
        QColor fill;
        Qt::BrushStyle pattern = Qt::NoBrush;
        QColor patternColour;
    };

    static ChartColours of(const QPalette& palette);
    // Black on white with a blue accent.
    static ChartColours paper();

    // The look of the index-th part of its kind, of count such parts.
    PartLook part(PayPart::Kind kind, int index, int count) const;
    // The palette's text or background colour, whichever stands out more on
    // fill.
    QColor labelOn(const QColor& fill) const;
    // The lines of the second picture.
    QColor afterTaxLine() const { return accent; }
    QColor deductionsLine() const { return text; }
};

} // namespace tallimo
