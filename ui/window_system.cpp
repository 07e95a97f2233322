/*
 * The program may place its windows unless Qt runs on a Wayland platform plugin.
 */
#include "ui/window_system.h"

#include <QGuiApplication>
#include <QString>

namespace tallimo {

bool WindowSystem::programPlacesWindows()
{
    // "wayland", "wayland-egl", "wayland-brcm"...
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace tallimo
