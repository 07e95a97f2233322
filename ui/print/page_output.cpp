/*
 * Prints or previews a page through entries looked up by name in a print module, and shows a
 * warning with the reason when an entry cannot be had. Print and preview differ only in the entry
 * name and the title, and both pass PrintedPage::print as the routine that draws the page. Export
 * to PDF asks for a path, offering the given name, and writes the file directly with
 * PrintedPage::writePdf.
 */
#include "ui/print/page_output.h"

#include <QMessageBox>
#include <QTextDocument>

#include <optional>
#include <string>
#include <variant>

#include "settings/local_path.h"
#include "ui/print/print_module.h"
#include "ui/print/print_tr.h"
#include "ui/print/printed_page.h"
#include "ui/print/print_tr.h"
#include "ui/widgets/qt_dialogs.h"

namespace tallimo {
namespace {

// Runs an entry of the print module; where it cannot be loaded, says why.
void runPrintEntry(QWidget* parent, QTextDocument& page, const char* entry, const QString& title) {
    // The variant holds either the entry or the text of why it could not be had; the warning below
    // shows that text.
    const std::variant<PrintModule::Entry*, QString> way = PrintModule::entry(entry);
    if (PrintModule::Entry* const* print = std::get_if<PrintModule::Entry*>(&way)) {
        (*print)(parent, page, title, &PrintedPage::print);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title,
                    PrintTr::tr("Printing is not available: %1.").arg(std::get<QString>(way)), QMessageBox::Ok, parent);
    // Plain text shows the reason exactly as written, whatever characters it holds.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void PageOutput::print(QWidget* parent, QTextDocument& page) {
    runPrintEntry(parent, page, "tallimo_print", PrintTr::tr("Print"));
}

void PageOutput::preview(QWidget* parent, QTextDocument& page) {
    runPrintEntry(parent, page, "tallimo_print_preview", PrintTr::tr("Print Preview"));
}

void PageOutput::exportPdf(QWidget* parent, QTextDocument& page, const QString& name) {
    const std::optional<std::u16string> path =
        QtDialogs::askPath(parent, PrintTr::tr("Export as PDF"), {PrintTr::tr("PDF files (*.pdf)"), PrintTr::tr("All Files (*)")}, true,
                           QStringLiteral("pdf"), QString(), name);
    // Cancelling or giving an empty path writes nothing and shows nothing.
    if (!path || path->empty()) {
        return;
    }
    const QString file = QString::fromStdU16String(*path);
    // writePdf returns a reason only when writing fails; the warning then names the path in its
    // readable form.
    if (const std::optional<QString> why = PrintedPage::writePdf(page, file)) {
        QMessageBox box(QMessageBox::Warning, PrintTr::tr("Export as PDF"),
                        PrintTr::tr("The PDF could not be written to %1. %2")
                            .arg(QString::fromStdU16String(LocalPath::Readable(*path)), *why),
                        QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

} // namespace tallimo
