#include "ui/print/comparison_page.h"

#include "model/comparison_table.h"
#include "ui/print/print_tr.h"
#include "ui/texts/comparison_texts.h"
#include "ui/print/printed_page.h"

namespace tallimo {
namespace {

QString escaped(const std::u16string& text) { return QString::fromStdU16String(text).toHtmlEscaped(); }

} // namespace

QString ComparisonPage::title() { return PrintTr::tr("Comparison of Salaries"); }

QString ComparisonPage::html(const ComparisonTable& table, const QDate& date) {
    QString html = QStringLiteral("<html><body>") + PrintedPage::heading(title(), QString(), date) +
                   PrintedPage::tableStart() + QStringLiteral("<tr><td></td>");
    for (int column = 0; column < table.columnCount(); ++column) {
        // Each name over the right edge of its figures, as in the window.
        html += QStringLiteral("<th align=\"right\">%1</th>").arg(escaped(table.heading(column)));
    }
    html += QStringLiteral("</tr>");
    for (int row = 0; row < table.rowCount(); ++row) {
        html += QStringLiteral("<tr><td>%1</td>").arg(ComparisonTexts::caption(table.row(row)).toHtmlEscaped());
        for (int column = 0; column < table.columnCount(); ++column) {
            html += QStringLiteral("<td align=\"right\">%1</td>").arg(ComparisonTexts::cell(table, row, column).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table></body></html>");
}

} // namespace tallimo
