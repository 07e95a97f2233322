#include "ui/print/calculation_page.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

#include "model/calculator.h"
#include "settings/local_path.h"
#include "ui/texts/display_text.h"
#include "ui/print/printed_page.h"
#include "ui/texts/statistics_text.h"
#include "ui/texts/tax_table_texts.h"
#include "ui/texts/window_captions.h"

namespace tallimo {
namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }
// A caption of the window in the user's words.
QString escaped(const char* caption) { return captionText(caption).toHtmlEscaped(); }

class PageWriter {
public:
    explicit PageWriter(const Calculator& calculator) : calculator_(calculator) {}

    QString body() {
        group(kWorkingTimesCaption);
        table();
        for (const Field box : kWorkingTimeFields) {
            row(box);
        }
        html_ += QStringLiteral("</table>");
        statistics();

        group(kPaymentCaption);
        table();
        html_ += QStringLiteral("<tr><td></td><td></td><th>%1</th></tr>")
                     .arg(escaped(afterSavingHeadingText(calculator_.afterSavingHeadingShown()))
                              .replace(QLatin1Char('\n'), QStringLiteral("<br>")));
        for (const Field box : kPaymentFields) {
            const std::optional<Field> afterSaving = afterSavingBeside(box);
            row(captionOf(box), text(box), afterSaving ? text(*afterSaving) : QString());
        }
        html_ += QStringLiteral("</table>");

        group(kSaveCaption);
        table();
        for (const Field box : kSavingFields) {
            row(box);
        }
        row(kOffTaxCaption, calculator_.offTax() ? QCoreApplication::translate("CalculationPage", "Yes")
                                                 : QCoreApplication::translate("CalculationPage", "No"));
        html_ += QStringLiteral("</table>");

        group(kAnnualSalaryCaption);
        table();
        row(Field::BeforeTax);
        row(captionOf(Field::TaxRate), text(Field::TaxRate) + QLatin1Char(' ') + QLatin1String(kPercentCaption) +
                                           QLatin1Char(' ') + displayText(calculator_.taxAmountCaption()));
        row(Field::AfterTax);
        html_ += QStringLiteral("</table>");
        listed(TaxTableTexts::bandsHeading(), TaxTableTexts::bands(calculator_), false);
        listed(TaxTableTexts::contributionsHeading(), TaxTableTexts::contributions(calculator_), true);
        listed(TaxTableTexts::extrasHeading(), TaxTableTexts::extras(calculator_), true);
        listed(TaxTableTexts::payTermsHeading(), TaxTableTexts::payTermsFigures(calculator_), true);
        return html_;
    }

private:
    static const char* captionOf(Field box) { return captionBeside(box)->text; }

    static std::optional<Field> afterSavingBeside(Field pay) {
        for (const AfterSavingRow& row : kAfterSavingRows) {
            if (row.pay == pay) {
                return row.afterSaving;
            }
        }
        return std::nullopt;
    }

    QString text(Field box) const { return displayText(calculator_.text(box)); }

    void group(const char* caption) { html_ += QStringLiteral("<h2>%1</h2>").arg(escaped(caption)); }
    void table() { html_ += PrintedPage::tableStart(); }

    void row(const char* caption, const QString& value, const std::optional<QString>& beside = std::nullopt) {
        html_ += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td>").arg(escaped(caption), escaped(value));
        if (beside) {
            html_ += QStringLiteral("<td align=\"right\">%1</td>").arg(escaped(*beside));
        }
        html_ += QStringLiteral("</tr>");
    }
    void row(Field box) { row(captionOf(box), text(box)); }

    // The statistics as the window's box shows them, a line each.
    void statistics() {
        QStringList lines = statisticsText(calculator_.text(Field::Statistics)).split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.back().isEmpty()) {
            lines.removeLast();
        }
        html_ += QStringLiteral("<p>");
        for (qsizetype i = 0; i < lines.size(); ++i) {
            html_ += (i > 0 ? QStringLiteral("<br>") : QString()) + escaped(lines[i]);
        }
        html_ += QStringLiteral("</p>");
    }

    // A table of the tax window under its heading, the first row its
    // column headings; numbers to the right, a first column of names to the
    // left. Nothing for no table.
    void listed(const QString& heading, const QList<QStringList>& rows, bool namesFirst) {
        if (rows.isEmpty()) {
            return;
        }
        html_ += QStringLiteral("<h2>%1</h2>").arg(escaped(heading));
        table();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            html_ += QStringLiteral("<tr>");
            for (qsizetype i = 0; i < rows[r].size(); ++i) {
                const QString align = namesFirst && i == 0 ? QStringLiteral("left") : QStringLiteral("right");
                html_ += (r == 0 ? QStringLiteral("<th align=\"%1\">%2</th>") : QStringLiteral("<td align=\"%1\">%2</td>"))
                             .arg(align, escaped(rows[r][i]));
            }
            html_ += QStringLiteral("</tr>");
        }
        html_ += QStringLiteral("</table>");
    }

    const Calculator& calculator_;
    QString html_;
};

} // namespace

QString CalculationPage::title() { return QCoreApplication::translate("CalculationPage", "Salary Calculation"); }

QString CalculationPage::html(const Calculator& calculator, const std::u16string& file, const QDate& date) {
    const QString name =
        file.empty() ? QString() : QString::fromStdU16String(LocalPath::Readable(LocalPath::FileNameOf(file)));
    return QStringLiteral("<html><body>") + PrintedPage::heading(title(), name, date) +
           PageWriter(calculator).body() + QStringLiteral("</body></html>");
}

} // namespace tallimo
