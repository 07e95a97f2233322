#include "ui/about/about_text.h"

#include <QMouseEvent>

namespace tallimo {

AboutText::AboutText(QWidget* parent) : QTextEdit(parent) {}

// A read-only text box ignores the buttons it does not select with, and an
// ignored mouse event goes on to the window: a right press would start a drag.
void AboutText::mousePressEvent(QMouseEvent* event)
{
    QTextEdit::mousePressEvent(event);
    event->accept();
}

void AboutText::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    event->accept();
}

void AboutText::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    event->accept();
}

void AboutText::mouseMoveEvent(QMouseEvent* event)
{
    QTextEdit::mouseMoveEvent(event);
    event->accept();
}

} // namespace tallimo
