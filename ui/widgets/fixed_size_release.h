#pragma once

#include <QObject>

class QWidget;
class QWindow;

namespace tallimo {

// Lets a fixed-size top-level window grow while it is maximized, where the
// window system insists that a maximized window fills the size it gives
// (see WindowSystem). Qt's own title bar on such a desktop offers a
// maximize button whatever the window's flags say. The window's layout
// keeps its contents at their fixed size, and the fixed size comes back
// once the window system has taken the window out of that state.
class FixedSizeRelease : public QObject {
    Q_OBJECT
public:
    // Watches the shown window's states; does nothing on window systems
    // that keep a fixed-size window at its size.
    static void watch(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FixedSizeRelease(QWidget& window);
    void release();
    void restore();

    QWidget& window_;
};

} // namespace tallimo
