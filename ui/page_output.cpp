/*
 * Sends a rich-text page to a printer, a print preview or a PDF file, each opened over a parent
 * widget. Print and preview each build a high-resolution QPrinter named after the page's document
 * title, then hand the drawing to PrintedPage::print. Export asks for a path, lets
 * PrintedPage::writePdf write it, and shows a warning when that returns a reason.
 */
#include "ui/page_output.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include <optional>
#include <string>

#include "settings/local_path.h"
#include "ui/printed_page.h"
#include "ui/qt_dialogs.h"

namespace tallimo {
void PageOutput::print(QWidget* parent, QTextDocument& page) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(page.metaInformation(QTextDocument::DocumentTitle));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Print"));
    // Only an accepted dialog prints; cancelling leaves the printer unused.
    if (dialog.exec() == QDialog::Accepted) {
        PrintedPage::print(page, printer);
    }
}

void PageOutput::preview(QWidget* parent, QTextDocument& page) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(page.metaInformation(QTextDocument::DocumentTitle));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Print Preview"));
    // The preview asks for the page again whenever it redraws, so the page must stay alive until
    // exec returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&page](QPrinter* shown) { PrintedPage::print(page, *shown); });
    dialog.exec();
}

void PageOutput::exportPdf(QWidget* parent, QTextDocument& page) {
    const std::optional<std::u16string> path =
        QtDialogs::askPath(parent, tr("Export as PDF"), {tr("PDF files (*.pdf)"), tr("All Files (*)")}, true,
                           QStringLiteral("pdf"));
    // A cancelled dialog and an empty path both end quietly, with nothing written.
    if (!path || path->empty()) {
        return;
    }
    const QString file = QString::fromStdU16String(*path);
    if (const std::optional<QString> reason = PrintedPage::writePdf(page, file)) {
        QMessageBox box(QMessageBox::Warning, tr("Export as PDF"),
                        tr("The PDF could not be written to %1: %2.")
                            .arg(QString::fromStdU16String(LocalPath::Readable(*path)), *reason),
                        QMessageBox::Ok, parent);
        // Plain text keeps a path or reason that holds < or & from being read as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

} // namespace tallimo
