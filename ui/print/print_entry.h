#pragma once

#include <QString>

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

// The print module's entries (see PrintModule): the print dialog and the
// preview of a page, under a title the window words. The window lays the
// page out on the printer chosen with paint.
extern "C" {
using TallimoPagePainter = void(QTextDocument& page, QPagedPaintDevice& printer);
void tallimo_print(QWidget* parent, QTextDocument& page, const QString& title, TallimoPagePainter* paint);
void tallimo_print_preview(QWidget* parent, QTextDocument& page, const QString& title, TallimoPagePainter* paint);
}
