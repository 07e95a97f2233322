#include "ui/widgets/pictures.h"

#include <QGuiApplication>

namespace tallimo {

QIcon programIcon()
{
    // On a scaled screen the same places ask for more device pixels: up to
    // 128 on a screen scaled by two.
    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/images/icon-%1.png").arg(size), QSize(size, size));
        if (size >= kLargestWindowIcon * ratio) {
            break;
        }
    }
    return icon;
}

} // namespace tallimo
