#pragma once

#include <QColor>
#include <QPalette>

#include "ui/main_window/main_window_widgets.h"

namespace tallimo {

// The main window's colour scheme: light grey around darker grey groups,
// result boxes in the 3D shadow colour with light text, and the after-tax
// salary in red on dark red. The colours are part of the window's design,
// so the system colours among them (the 3D shadow, the window background,
// the text) take the classic light scheme's values, whatever scheme the
// desktop follows: under a dark desktop palette the fixed greys would
// otherwise carry light captions or dark figures on dark grey. Menus and
// dialogs keep the desktop's colours.
namespace MainWindowColours {

inline const QColor kWindowBack{210, 210, 210};
inline const QColor kBackdropBack{230, 230, 230};
inline const QColor kGroupBack{210, 210, 210};
inline const QColor kNoticeText{180, 180, 180};
inline const QColor kAfterTaxBack{55, 0, 0};
inline const QColor kAfterTaxText{255, 0, 0};

// The classic light scheme, role by role, the same in every colour
// group but for the grey text of disabled controls.
QPalette classicScheme();

// Gives the client area the classic scheme and the frames their
// backgrounds. Called once the frames exist and before the controls
// inside them are built: a control then takes its colours from its
// frame as it is made, instead of every control being revisited each
// time a container's palette changes.
void applyToContainers(const MainWindowWidgets& widgets);

// Gives every control inside the frames its colour from the table.
void apply(const MainWindowWidgets& widgets);

} // namespace MainWindowColours

} // namespace tallimo
