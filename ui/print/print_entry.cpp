/*
 * Runs the print dialog or the print preview for a page on a high-resolution printer, then hands
 * the page and the chosen printer to the window's paint function, which lays the page out. Both
 * entries name the print job after the page's document title and show the caller's title on the
 * dialog.
 */
#include "ui/print/print_entry.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

// The module shows no other symbols.
extern "C" __attribute__((visibility("default"))) void
tallimo_print(QWidget* parent, QTextDocument& page, const QString& title, TallimoPagePainter* paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(page.metaInformation(QTextDocument::DocumentTitle));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() == QDialog::Accepted) {
        paint(page, printer);
    }
}

extern "C" __attribute__((visibility("default"))) void
tallimo_print_preview(QWidget* parent, QTextDocument& page, const QString& title, TallimoPagePainter* paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(page.metaInformation(QTextDocument::DocumentTitle));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // The preview calls paint whenever it needs its pages drawn, with its own printer; page is
    // captured by reference and used only while exec below runs.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&page, paint](QPrinter* shown) { paint(page, *shown); });
    dialog.exec();
}
