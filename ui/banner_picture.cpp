#include "ui/banner_picture.h"

#include <QMouseEvent>

namespace tallimo {

BannerPicture::BannerPicture(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setCursor(Qt::WhatsThisCursor);
    // A stop of the Tab key, like every other control of the window.
    setFocusPolicy(Qt::StrongFocus);
}

void BannerPicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void BannerPicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        emit clicked();
    }
}

} // namespace tallimo
