#pragma once

#include <QLabel>

#include <optional>

#include "ui/widgets/scaled_picture.h"

namespace tallimo {

// The banner at the top right of the main window: a picture shown unscaled
// from its top-left corner (whatever does not fit the box is cut off), the
// "help" pointer over it, and a click that asks for the About window. On a
// scaled screen it shows the version of the picture drawn for that screen.
class BannerPicture : public QLabel {
    Q_OBJECT

public:
    explicit BannerPicture(QWidget* parent = nullptr);

    // Shows the picture at path (the plain version, see ScaledPicture).
    // Painting reads the screen's version when it first needs it.
    void setPicture(const QString& path);

    // Asks for the About window as a click does (an assistive tool's Press).
    void activate() { emit clicked(); }

signals:
    // A left press and release, both inside the picture.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
    std::optional<ScaledPicture> picture_;
};

} // namespace tallimo
