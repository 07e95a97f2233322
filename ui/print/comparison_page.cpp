#include "ui/print/comparison_page.h"

#include "model/comparison_table.h"
#include "ui/print/print_tr.h"
#include "ui/print/printed_page.h"
#include "ui/texts/comparison_texts.h"

namespace tallimo {
namespace {

QString escaped(const std::u16string& text) { return QString::fromStdU16String(text).toHtmlEscaped(); }

// A figure and its difference stay on one line: a narrow column breaks
// between words.
QString unbroken(const QString& text) {
    QString kept = text.toHtmlEscaped();
    kept.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    return kept;
}

} // namespace

QString ComparisonPage::title() { return PrintTr::tr("Comparison of Salaries"); }

QString ComparisonPage::wantedLine(PayTarget target, double amount, const RegionalSymbols& symbols) {
    const QString figure = QString::fromStdU16String(FormatPattern(amount, kPatternGrouped, symbols));
    switch (target) {
    case PayTarget::AfterTaxPerMonth: return PrintTr::tr("After tax per month wanted: %1").arg(figure);
    case PayTarget::AfterTaxPerYear: return PrintTr::tr("After tax per year wanted: %1").arg(figure);
    case PayTarget::BeforeTaxPerYear: return PrintTr::tr("Before tax per year wanted: %1").arg(figure);
    case PayTarget::AfterSavingPerMonth: return PrintTr::tr("After saving per month wanted: %1").arg(figure);
    case PayTarget::AfterTaxPerPayment:
        return PrintTr::tr("After tax per regular payment wanted: %1").arg(figure);
    }
    return {};
}

QString ComparisonPage::html(const ComparisonTable& table, const QDate& date, const QString& wanted) {
    // Four columns of figures with their differences fit the width of A4
    // and Letter in a smaller type.
    QString html = QStringLiteral("<html><body style=\"font-size: 8pt\">") +
                   PrintedPage::heading(title(), QString(), date);
    if (!wanted.isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(wanted.toHtmlEscaped());
    }
    if (table.columnCount() > 1) {
        html += QStringLiteral("<p>%1</p>")
                    .arg(PrintTr::tr("The percentages compare each column with the first, %1.")
                             .arg(QString::fromStdU16String(table.heading(0)))
                             .toHtmlEscaped());
    }
    // The headings are the table's head, which every page repeats.
    html += PrintedPage::tableStart() + QStringLiteral("<thead><tr><td></td>");
    for (int column = 0; column < table.columnCount(); ++column) {
        // Each name over the right edge of its figures, as in the window.
        html += QStringLiteral("<th align=\"right\">%1</th>").arg(escaped(table.heading(column)));
    }
    html += QStringLiteral("</tr></thead>");
    for (int row = 0; row < table.rowCount(); ++row) {
        html += QStringLiteral("<tr><td>%1</td>").arg(ComparisonTexts::caption(table.row(row)).toHtmlEscaped());
        for (int column = 0; column < table.columnCount(); ++column) {
            html += QStringLiteral("<td align=\"right\">%1</td>").arg(unbroken(ComparisonTexts::cell(table, row, column)));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table></body></html>");
}

} // namespace tallimo
