/*
 * Creates one Fusion style on first use, parented to the application object so it is deleted with
 * it, and sets it on a widget and each of its descendants.
 */
#include "ui/window_style.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace tallimo {

QStyle* WindowStyle::fusion() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void WindowStyle::giveTo(QWidget& root) {
    QStyle* style = fusion();
    root.setStyle(style);
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        widget->setStyle(style);
    }
}

} // namespace tallimo
