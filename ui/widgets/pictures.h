#pragma once

#include <QIcon>
#include <QString>

namespace tallimo {

// The program's pictures, shipped as resources. They are drawn by
// tools/make_pictures.cpp; the PNG files under ui/images/ are its output.

// The background of the About window, 200 x 320 pixels, with versions for
// scaled screens beside it (ScaledPicture).
inline QString aboutBackgroundPath() { return QStringLiteral(":/images/about.png"); }

// The banner of the main window, 255 x 46 pixels, with versions for scaled
// screens beside it.
inline QString bannerPath() { return QStringLiteral(":/images/banner.png"); }

// The window icon, 16 to 64 pixels: the sizes a title bar, a task bar and a
// window switcher ask of a running window, and on a scaled screen the
// larger files that give those places their device pixels. The larger
// sizes reach the desktop through the installed icon theme; decoding them
// on a plain screen would only slow the start.
inline constexpr int kLargestWindowIcon = 64;
QIcon programIcon();

} // namespace tallimo
