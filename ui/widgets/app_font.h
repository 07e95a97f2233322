#pragma once

#include <QFont>
#include <QString>

namespace tallimo {

// The program's typeface. Its layout is measured for Tahoma: other sans
// serif faces run wider and clip captions or wrap statistics lines. Debian's
// fonts-wine ships a free Tahoma in a folder that fontconfig does not scan,
// so the program registers it itself when the system has no Tahoma.
namespace AppFont {

inline const QString kFamily = QStringLiteral("Tahoma");
inline const QString kWineFontsFolder = QStringLiteral("/usr/share/wine/fonts");

// Makes Tahoma available to this process: nothing to do when the system
// has it, else it is loaded from folder. Needs a QGuiApplication.
// Returns whether Tahoma is available afterwards.
bool registerTahoma(const QString& folder = kWineFontsFolder);

// Tahoma at a point size, regular or bold. Every attribute is set
// explicitly, so a control keeps it whatever its parent's font is.
QFont tahoma(double pointSize, bool bold = false);

// The main window's font, for every control that names no other.
inline constexpr double kWindowPoints = 8.25;
inline QFont windowFont() { return tahoma(kWindowPoints); }

} // namespace AppFont

} // namespace tallimo
