/*
 * Turns a calculator's current figures into the HTML of one printed calculation page.
 * CalculationPage::html puts PrintedPage's heading before the body that a PageWriter builds. The
 * writer appends to a single string, group by group: working times with the statistics, payment
 * with the after-saving column, saving with Off Tax, and annual salary with the rates, then the
 * tax window's tables. Every caption and value is HTML-escaped before it is appended. The
 * pageBreak_ flag is set once the figures are written, so the first non-empty table starts a new
 * page; the flag is then cleared.
 */
#include "ui/print/calculation_page.h"

#include <QStringList>

#include <optional>

#include "model/calculator.h"
#include "settings/local_path.h"
#include "ui/print/print_tr.h"
#include "ui/texts/comparison_texts.h"
#include "ui/texts/display_text.h"
#include "ui/texts/rate_texts.h"
#include "ui/print/printed_page.h"
#include "ui/texts/statistics_text.h"
#include "ui/texts/tax_table_texts.h"
#include "ui/texts/window_captions.h"

namespace tallimo {
namespace {

// Every text put into the page is escaped, so a caption or figure holding < or & shows literally.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }
// A caption of the window in the user's words.
QString escaped(const char* caption) { return captionText(caption).toHtmlEscaped(); }

// Each call of body() appends to html_ again and depends on pageBreak_ starting false, so one
// writer serves one page.
class PageWriter {
public:
    explicit PageWriter(const Calculator& calculator) : calculator_(calculator) {}

    QString body() {
        group(kWorkingTimesCaption);
        table();
        for (const Field box : kWorkingTimeFields) {
            // Working times are read from the box's text by valueOf and written back by CountText
            // with the calculator's regional symbols, not in the money pattern.
            row(captionOf(box), QString::fromStdU16String(CountText(valueOf(box), calculator_.symbols())));
        }
        html_ += QStringLiteral("</table>");
        statistics();

        group(kPaymentCaption);
        table();
        // The after-saving heading stands over the third column alone. Its newlines survive
        // escaping and only then become <br>, so the break is real markup.
        html_ += QStringLiteral("<tr><td></td><td></td><th>%1</th></tr>")
                     .arg(escaped(afterSavingHeadingText(calculator_.afterSavingHeadingShown()))
                              .replace(QLatin1Char('\n'), QStringLiteral("<br>")));
        for (const Field box : kPaymentFields) {
            const std::optional<Field> afterSaving = afterSavingBeside(box);
            // A payment row without an after-saving partner gets an empty third cell rather than
            // none, so every payment row has three cells.
            row(captionOf(box), money(valueOf(box)), afterSaving ? money(valueOf(*afterSaving)) : QString());
        }
        html_ += QStringLiteral("</table>");

        group(kSaveCaption);
        table();
        for (const Field box : kSavingFields) {
            row(captionOf(box), money(valueOf(box)));
        }
        // Off Tax has no box of its own; it prints as a translated Yes or No.
        row(kOffTaxCaption, calculator_.offTax() ? PrintTr::tr("Yes") : PrintTr::tr("No"));
        html_ += QStringLiteral("</table>");

        group(kAnnualSalaryCaption);
        table();
        // Before and after tax print as their box texts stand, through displayText, rather than
        // through money; the rate lines from RateTexts go between them.
        row(Field::BeforeTax);
        for (const RateTexts::Line& rate : RateTexts::lines(calculator_)) {
            row(rate.caption, rate.value);
        }
        row(Field::AfterTax);
        row(ComparisonTexts::caption(ComparisonRow::AfterTaxPerMonth), money(calculator_.state().afterTaxPerMonth));
        html_ += QStringLiteral("</table>");
        // The figures fill the first page; the tables follow on pages of their own.
        pageBreak_ = true;
        // Bands have no names column, so every cell aligns right; the other three tables keep
        // their first column at the left.
        listed(TaxTableTexts::bandsHeading(), TaxTableTexts::bands(calculator_), false);
        listed(TaxTableTexts::contributionsHeading(), TaxTableTexts::contributions(calculator_), true);
        listed(TaxTableTexts::extrasHeading(), TaxTableTexts::extras(calculator_), true);
        listed(TaxTableTexts::payTermsHeading(), TaxTableTexts::payTermsFigures(calculator_), true);
        return html_;
    }

private:
    // Each field passed here needs an entry that captionBeside finds, because its result is used
    // without a check.
    static const char* captionOf(Field box) { return captionBeside(box)->text; }

    // A linear search of kAfterSavingRows; a pay field that is not listed there has no
    // after-saving box.
    static std::optional<Field> afterSavingBeside(Field pay) {
        for (const AfterSavingRow& row : kAfterSavingRows) {
            if (row.pay == pay) {
                return row.afterSaving;
            }
        }
        return std::nullopt;
    }

    QString text(Field box) const { return displayText(calculator_.text(box)); }
    // A box's figure as it reads, in the regional format: paper has no
    // boxes, and writes every number as the salaries are written.
    double valueOf(Field box) const { return ValueOf(calculator_.text(box)); }
    // Figures are rewritten in the grouped pattern with the regional symbols, so the paper shows
    // one format whatever was typed.
    QString money(double figure) const {
        return QString::fromStdU16String(FormatPattern(figure, kPatternGrouped, calculator_.symbols()));
    }

    void group(const char* caption) { html_ += QStringLiteral("<h2>%1</h2>").arg(escaped(caption)); }
    void table() { html_ += PrintedPage::tableStart(); }

    // A caption given as a key is first put into the user's words by captionText, then handled
    // like any other caption.
    void row(const char* caption, const QString& value, const std::optional<QString>& beside = std::nullopt) {
        row(captionText(caption), value, beside);
    }
    void row(const QString& caption, const QString& value, const std::optional<QString>& beside = std::nullopt) {
        // The value cell is right-aligned so that a column's figures line up at their right edge.
        html_ += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td>").arg(escaped(caption), escaped(value));
        if (beside) {
            html_ += QStringLiteral("<td align=\"right\">%1</td>").arg(escaped(*beside));
        }
        html_ += QStringLiteral("</tr>");
    }
    void row(Field box) { row(captionOf(box), text(box)); }

    // The statistics as the window's box shows them, a line each: the
    // working time beside the free time, so that the figures fit one page.
    void statistics() {
        // Trailing empty lines are dropped first, so a final blank line does not open an empty
        // column.
        QStringList lines = statisticsText(calculator_.text(Field::Statistics)).split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.back().isEmpty()) {
            lines.removeLast();
        }
        html_ += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" style=\"margin-top: 8px\"><tr><td>");
        bool first = true;
        for (const QString& line : lines) {
            // A blank line, even one of spaces only, ends a column, and the next lines start a new
            // cell after a 24-pixel gap. For example, lines A, B, blank and C give the cells
            // "A<br>B" and "C".
            if (line.trimmed().isEmpty()) {
                html_ += QStringLiteral("</td><td width=\"24\"></td><td>");
                first = true;
                continue;
            }
            html_ += (first ? QString() : QStringLiteral("<br>")) + escaped(line);
            first = false;
        }
        html_ += QStringLiteral("</td></tr></table>");
    }

    // A table of the tax window under its heading, the first row its
    // column headings; numbers to the right, a first column of names to the
    // left. Nothing for no table.
    void listed(const QString& heading, const QList<QStringList>& rows, bool namesFirst) {
        // An empty table prints nothing, not even its heading, and leaves pageBreak_ set for the
        // next table.
        if (rows.isEmpty()) {
            return;
        }
        html_ += (pageBreak_ ? QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2>")
                             : QStringLiteral("<h2>%1</h2>"))
                     .arg(escaped(heading));
        // Only the first printed table forces a page break; later tables follow it without one.
        pageBreak_ = false;
        table();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            // The column headings are the table's head, which every page repeats.
            html_ += r == 0 ? QStringLiteral("<thead><tr>") : QStringLiteral("<tr>");
            for (qsizetype i = 0; i < rows[r].size(); ++i) {
                // With namesFirst, the first column aligns left, its heading included; every other
                // column aligns right.
                const QString align = namesFirst && i == 0 ? QStringLiteral("left") : QStringLiteral("right");
                html_ += (r == 0 ? QStringLiteral("<th align=\"%1\">%2</th>") : QStringLiteral("<td align=\"%1\">%2</td>"))
                             .arg(align, escaped(rows[r][i]));
            }
            html_ += r == 0 ? QStringLiteral("</tr></thead>") : QStringLiteral("</tr>");
        }
        html_ += QStringLiteral("</table>");
    }

    // Held by reference, so the calculator must outlive the writer; html() builds and uses the
    // writer within one expression.
    const Calculator& calculator_;
    QString html_;
    bool pageBreak_ = false;
};

} // namespace

QString CalculationPage::title() { return PrintTr::tr("Salary Calculation"); }

QString CalculationPage::html(const Calculator& calculator, const std::u16string& file, const QDate& date) {
    // Only the file's name, without its folder, goes into the heading; an empty path gives an
    // empty name.
    const QString name =
        file.empty() ? QString() : QString::fromStdU16String(LocalPath::Readable(LocalPath::FileNameOf(file)));
    return QStringLiteral("<html><body>") + PrintedPage::heading(title(), name, date) +
           PageWriter(calculator).body() + QStringLiteral("</body></html>");
}

} // namespace tallimo
