#pragma once

#include <QString>

class QTextDocument;
class QWidget;

namespace tallimo {

// Print and Export as PDF… of a window's page, with the window's dialogs:
// the print dialog, the desktop's file dialog and a message box when the
// PDF cannot be written.
namespace PageOutput {

// Shows the print dialog and prints the page on the printer chosen.
void print(QWidget* parent, QTextDocument& page);
// Shows the page as it would print, in a dialog that can print it.
void preview(QWidget* parent, QTextDocument& page);
// Asks where to write the PDF and writes it there as a settings file is
// written; says why when it could not be written.
// name: the file name the dialog proposes, if any.
void exportPdf(QWidget* parent, QTextDocument& page, const QString& name = QString());

} // namespace PageOutput

} // namespace tallimo
