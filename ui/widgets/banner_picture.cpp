#include "ui/widgets/banner_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace tallimo {

BannerPicture::BannerPicture(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setCursor(Qt::WhatsThisCursor);
    // A stop of the Tab key, like every other control of the window.
    setFocusPolicy(Qt::StrongFocus);
}

void BannerPicture::setPicture(const QString& path) {
    // Read when first painted, once the window is on the screen.
    picture_.emplace(path);
    update();
}

void BannerPicture::paintEvent(QPaintEvent* event) {
    if (!picture_) {
        QLabel::paintEvent(event);
        return;
    }
    // Unscaled from the top-left corner, whatever does not fit cut off.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, picture_->forScreen(devicePixelRatioF()));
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
