#pragma once

#include <QIcon>
#include <QString>

namespace tallimo {

// The program's pictures, shipped as resources. They are drawn by
// tools/make_pictures.cpp; the PNG files under ui/images/ are its output.

// The background of the About window, 200 x 320 pixels.
inline QString aboutBackgroundPath() { return QStringLiteral(":/images/about.png"); }

// The banner of the main window, 255 x 46 pixels.
inline QString bannerPath() { return QStringLiteral(":/images/banner.png"); }

// The window icon, 16 to 64 pixels: the sizes a title bar, a task bar and a
// window switcher ask of a running window. The larger sizes reach the
// desktop through the installed icon theme; decoding them here would only
// slow the start.
QIcon programIcon();

} // namespace tallimo
