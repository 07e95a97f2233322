/*
 * Both answers depend only on whether Qt's platform plugin is a Wayland one, so one is true
 * exactly when the other is false.
 */
#include "ui/widgets/window_system.h"

#include <QGuiApplication>
#include <QString>

namespace tallimo {
namespace {

bool onWayland() {
    // "wayland", "wayland-egl", "wayland-brcm"...
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

bool WindowSystem::programPlacesWindows()
{
    return !onWayland();
}

bool WindowSystem::maximizedWindowMustFillScreen()
{
    return onWayland();
}

} // namespace tallimo
