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

// The window icon in the sizes a desktop asks for, 16 to 256 pixels.
QIcon programIcon();

} // namespace tallimo
