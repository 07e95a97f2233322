#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallimo {

// Qt ends a program that reaches no window system with an abort; the program
// ends with its own line instead, "tallimo: cannot connect to a display
// (...)", and kFailureStatus. Which window system Qt takes, and whether it
// answers, is Qt's to find out: the program only looks whether one is named
// at all.
namespace DisplayCheck {

inline constexpr int kFailureStatus = 1;

// arguments: the whole command line, the program first, before Qt takes
// its options out. Gives the line to print when no window system is
// named: no platform (-platform, QT_QPA_PLATFORM), no X11 display
// (-display, DISPLAY) and no Wayland display (WAYLAND_DISPLAY,
// WAYLAND_SOCKET). Gives nothing when Qt is to try.
std::optional<QString> problem(const QStringList& arguments, const QProcessEnvironment& environment);

// The line to print when Qt found no window system that answers; it
// names what the command line and the environment asked for.
QString noAnswer(const QStringList& arguments, const QProcessEnvironment& environment);

} // namespace DisplayCheck

} // namespace tallimo
