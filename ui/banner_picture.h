#pragma once

#include <QLabel>

namespace tallimo {

// The banner at the top right of the main window: a picture shown unscaled
// from its top-left corner (whatever does not fit the box is cut off), the
// "help" pointer over it, and a click that asks for the About window.
class BannerPicture : public QLabel {
    Q_OBJECT

public:
    explicit BannerPicture(QWidget* parent = nullptr);

signals:
    // A left press and release, both inside the picture.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace tallimo
