#include "ui/widgets/window_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace tallimo {

bool WindowStyle::drawsEverything() {
    const QStyle* application = QApplication::style();
    return application != nullptr && qobject_cast<const QProxyStyle*>(application) == nullptr &&
           application->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0 &&
           qApp->styleSheet().isEmpty();
}

QStyle* WindowStyle::fusion() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void WindowStyle::giveTo(QWidget& root) {
    // Where Fusion already draws the whole program (no desktop style, or a
    // desktop theme that picks it), the controls have it without a style of
    // their own; setting it on each would only cost time at start-up.
    if (drawsEverything()) {
        return;
    }
    QStyle* style = fusion();
    root.setStyle(style);
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        widget->setStyle(style);
    }
}

} // namespace tallimo
