#pragma once

class QStyle;
class QWidget;

namespace tallimo {

// The one toolkit style that draws the main window's controls, whatever
// style the desktop or `-style` chose for the rest of the program. Frame
// widths, text margins and the drawing of boxes and the check box are part
// of the window's design: with the desktop's style they would change from
// desktop to desktop and cut figures off. Menus and dialogs keep the
// desktop's style.
namespace WindowStyle {

// Fusion, which every Qt build has. One instance for the whole program,
// deleted with the application object.
QStyle* fusion();

// Whether the application's own style is plain Fusion, so that every
// widget already draws with it.
bool drawsEverything();

// Gives root and every widget inside it that style, unless the
// application's style is that style already. A widget's style
// does not pass on to its children, so each one receives it; call it
// once every control exists.
void giveTo(QWidget& root);

} // namespace WindowStyle

} // namespace tallimo
