/*
 * Builds the window icon from four resource PNGs, 16 to 64 pixels square.
 */
#include "ui/pictures.h"

namespace tallimo {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/images/icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace tallimo
