#include "ui/widgets/fixed_size_release.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <QWindow>

#include "ui/widgets/window_system.h"

namespace tallimo {

void FixedSizeRelease::watch(QWidget& window) {
    if (WindowSystem::maximizedWindowMustFillScreen() && window.windowHandle() != nullptr &&
        window.layout() != nullptr) {
        new FixedSizeRelease(window); // owned by the window
    }
}

FixedSizeRelease::FixedSizeRelease(QWidget& window) : QObject(&window), window_(window) {
    QWindow* handle = window.windowHandle();
    // A request to maximize (the title bar's button) changes the window's
    // state at once, before the window system answers with the size to
    // fill: the limits must be gone by then.
    connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMaximized) {
            release();
        }
    });
    // The fixed size comes back only with the window system's own report
    // of the new state: until then the window must still fill the screen.
    handle->installEventFilter(this);
}

bool FixedSizeRelease::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && watched == window_.windowHandle() &&
        !window_.windowHandle()->windowStates().testFlag(Qt::WindowMaximized)) {
        restore();
    }
    return QObject::eventFilter(watched, event);
}

void FixedSizeRelease::release() {
    window_.layout()->setSizeConstraint(QLayout::SetMinimumSize);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void FixedSizeRelease::restore() {
    if (window_.layout()->sizeConstraint() == QLayout::SetFixedSize) {
        return;
    }
    window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window_.layout()->activate();
}

} // namespace tallimo
