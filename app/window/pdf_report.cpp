/*
 * Builds the printed page for a report or a comparison and writes it as a PDF. pageOf returns
 * either the laid-out QTextDocument or an exit status when loading or preparing fails. run passes
 * that status straight on, or writes the document to the --pdf file and turns a write failure into
 * one error line.
 */
#include "app/window/pdf_report.h"

#include <QDate>
#include <QTextDocument>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/report/compare_report.h"
#include "app/report/report.h"
#include "app/command_line/terminal.h"
#include "app/window/window_tr.h"
#include "model/comparison_table.h"
#include "ui/chart/chart_page.h"
#include "ui/print/calculation_page.h"
#include "ui/print/comparison_page.h"
#include "ui/print/printed_page.h"
#include "ui/texts/system_symbols.h"

namespace tallimo {
namespace {

// The page of the report's one situation, or of the compared files; or the
// exit status after the message on standard error.
std::variant<std::unique_ptr<QTextDocument>, int> pageOf(const CommandLine& commandLine) {
    // The date is read once, so the page shows a single date.
    const QDate today = QDate::currentDate();
    if (commandLine.request() == CommandLine::Request::Compare) {
        std::vector<std::unique_ptr<Calculator>> calculators;
        const std::optional<std::vector<ComparedSituation>> situations =
            CompareReport::load(commandLine.comparedFiles(), calculators);
        // No page when the compared files do not load.
        if (!situations) {
            return Report::kFailureStatus;
        }
        // The pay needed for an amount asked for, as the terminal's table has it.
        const std::optional<ReportNeed>& need = commandLine.need();
        // Without --need the table has no needed-pay row and the wanted line stays empty.
        const ComparisonTable table = need ? ComparisonTable(*situations, need->target, need->amount)
                                           : ComparisonTable(*situations, std::nullopt);
        const QString wanted =
            need ? ComparisonPage::wantedLine(need->target, need->amount, systemSymbols()) : QString();
        return PrintedPage::document(ComparisonPage::html(table, today, wanted), ComparisonPage::title());
    }
    // The window's regional symbols, from the same place the window reads them.
    Calculator calculator(systemSymbols());
    std::optional<FoundNeed> found;
    // Any nonzero status from preparing the calculator is returned unchanged, before a page is
    // built.
    if (const int status = Report::prepare(calculator, commandLine, found); status != 0) {
        return status;
    }
    // An empty name when no settings file was given.
    const std::u16string file = commandLine.file() ? commandLine.file()->toStdU16String() : std::u16string();
    std::unique_ptr<QTextDocument> page =
        PrintedPage::document(CalculationPage::html(calculator, file, today), CalculationPage::title());
    // The chart pictures go into the same document after its HTML is set.
    ChartPage::addPictures(*page, calculator);
    return page;
}

} // namespace

int PdfReport::run(const CommandLine& commandLine) {
    std::variant<std::unique_ptr<QTextDocument>, int> page = pageOf(commandLine);
    // A failed load or preparation ends here, before any file is written.
    if (const int* status = std::get_if<int>(&page)) {
        return *status;
    }
    const QString& out = *commandLine.pdfFile();
    // writePdf gives a reason only on failure; an empty optional means the file was written.
    if (const std::optional<QString> why = PrintedPage::writePdf(*std::get<std::unique_ptr<QTextDocument>>(page), out)) {
        Terminal::printError(WindowTr::tr("tallimo: %1: cannot write the PDF. %2")
                                 .arg(Terminal::escaped(out), Terminal::escaped(*why)) +
                             QLatin1Char('\n'));
        return Report::kFailureStatus;
    }
    return 0;
}

} // namespace tallimo
