#include "app/report/text_report.h"

#include <QStringList>

#include <algorithm>
#include <optional>

#include "app/command_line/terminal.h"
#include "app/report/report_tr.h"
#include "ui/texts/comparison_texts.h"
#include "ui/texts/display_text.h"
#include "ui/texts/rate_texts.h"
#include "ui/texts/statistics_text.h"
#include "ui/texts/tax_table_texts.h"
#include "ui/texts/window_captions.h"
#include "ui/texts/window_title.h"

namespace tallimo {
namespace {

// The caption the window shows beside a box, untranslated.
const char* captionOf(Field box) { return captionBeside(box)->text; }

// The box of the pay after saving in a pay box's row, if there is one.
std::optional<Field> afterSavingBeside(Field pay) {
    for (const AfterSavingRow& row : kAfterSavingRows) {
        if (row.pay == pay) {
            return row.afterSaving;
        }
    }
    return std::nullopt;
}

constexpr const char* kIndent = "  ";
constexpr const char* kGap = "  ";

// A caption in the user's words on one line: a translation may break a
// caption that the window has little room for.
QString oneLine(const char* caption) { return captionText(caption).simplified(); }

// A sentence for each target, so that each language words it as it needs.
const char* needSentence(PayTarget target) {
    switch (target) {
    case PayTarget::AfterTaxPerMonth:
        return QT_TRANSLATE_NOOP("Report", "Payment per HOUR needed for %1 after tax per month: %2");
    case PayTarget::AfterTaxPerYear:
        return QT_TRANSLATE_NOOP("Report", "Payment per HOUR needed for %1 after tax per year: %2");
    case PayTarget::BeforeTaxPerYear:
        return QT_TRANSLATE_NOOP("Report", "Payment per HOUR needed for %1 before tax per year: %2");
    case PayTarget::AfterSavingPerMonth:
        return QT_TRANSLATE_NOOP("Report", "Payment per HOUR needed for %1 after saving per month: %2");
    case PayTarget::AfterTaxPerPayment:
        return QT_TRANSLATE_NOOP("Report", "Payment per HOUR needed for %1 after tax per regular payment: %2");
    }
    return "";
}

QString money(double value, const RegionalSymbols& symbols) {
    return QString::fromStdU16String(FormatPattern(value, kPatternGrouped, symbols));
}

// The periods people are also paid in, before and after tax.
constexpr ComparisonRow kPeriodRows[] = {
    ComparisonRow::PayPerTwoWeeks,      ComparisonRow::PayPerFourWeeks,      ComparisonRow::PayTwiceAMonth,
    ComparisonRow::AfterTaxPerTwoWeeks, ComparisonRow::AfterTaxPerFourWeeks, ComparisonRow::AfterTaxTwiceAMonth,
};

std::optional<double> periodFigure(const StateValues& s, ComparisonRow row) {
    switch (row) {
    case ComparisonRow::PayPerTwoWeeks: return s.payPerTwoWeeks;
    case ComparisonRow::PayPerFourWeeks: return s.payPerFourWeeks;
    case ComparisonRow::PayTwiceAMonth: return s.payTwiceAMonth;
    case ComparisonRow::AfterTaxPerTwoWeeks: return s.afterTaxPerTwoWeeks;
    case ComparisonRow::AfterTaxPerFourWeeks: return s.afterTaxPerFourWeeks;
    case ComparisonRow::AfterTaxTwiceAMonth: return s.afterTaxTwiceAMonth;
    default: return std::nullopt;
    }
}

class Writer {
public:
    Writer(const Calculator& calculator, const std::optional<FoundNeed>& need)
        : calculator_(calculator), need_(need) {
        // Every caption of a row, in the user's words, right-aligned in one column.
        for (const FieldCaption& caption : kFieldCaptions) {
            captionWidth_ = std::max(captionWidth_, oneLine(caption.text).size());
        }
        captionWidth_ = std::max(captionWidth_, oneLine(kOffTaxCaption).size());
        for (const RateTexts::Line& rate : RateTexts::lines(calculator_)) {
            captionWidth_ = std::max(captionWidth_, rate.caption.simplified().size());
        }
    }

    QString write() {
        line(Terminal::escaped(windowTitle(calculator_)));
        if (need_) {
            line(TextReport::needLine(*need_, calculator_.symbols()));
        }
        group(kWorkingTimesCaption);
        for (const Field box : kWorkingTimeFields) {
            boxRow(box);
        }
        payment();
        group(kSaveCaption);
        for (const Field box : kSavingFields) {
            boxRow(box);
        }
        boxRow(kOffTaxCaption,
               calculator_.offTax() ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
        statistics();
        group(kAnnualSalaryCaption);
        boxRow(Field::BeforeTax);
        for (const RateTexts::Line& rate : RateTexts::lines(calculator_)) {
            line(captionColumn(rate.caption) + Terminal::escaped(rate.value));
        }
        boxRow(Field::AfterTax);
        periods();
        listed(TaxTableTexts::bandsHeading(), TaxTableTexts::bands(calculator_), false);
        listed(TaxTableTexts::contributionsHeading(), TaxTableTexts::contributions(calculator_), true);
        listed(TaxTableTexts::extrasHeading(), TaxTableTexts::extras(calculator_), true);
        listed(TaxTableTexts::payTermsHeading(), TaxTableTexts::payTermsFigures(calculator_), true);
        return lines_.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

private:
    // A text on one line, its control characters escaped: a box may hold
    // anything that a settings file or --set gave it.
    static QString shown(const std::u16string& text) { return Terminal::escaped(displayText(text)); }
    QString text(Field field) const { return shown(calculator_.text(field)); }
    // A text of several lines, each escaped.
    static QStringList shownLines(const QString& text) {
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            line = Terminal::escaped(line);
        }
        return lines;
    }

    void line(const QString& text) { lines_ << text; }

    void group(const char* caption) {
        line({});
        line(captionText(caption));
    }

    QString captionColumn(const char* caption) const { return captionColumn(captionText(caption)); }
    QString captionColumn(const QString& caption) const {
        return QLatin1String(kIndent) + caption.simplified().rightJustified(captionWidth_) +
               QLatin1String(kGap);
    }

    void boxRow(const char* caption, const QString& value) { line(captionColumn(caption) + value); }
    void boxRow(Field box) { boxRow(captionOf(box), text(box)); }

    // The pay boxes with the pay after saving level with the weekly, monthly
    // and yearly pay, under the column's two-line heading.
    void payment() {
        qsizetype payWidth = 0;
        for (const Field box : kPaymentFields) {
            payWidth = std::max(payWidth, text(box).size());
        }
        const qsizetype savingColumn =
            QString::fromLatin1(kIndent).size() + captionWidth_ + QString::fromLatin1(kGap).size() +
            payWidth + QString::fromLatin1(kGap).size();
        const QStringList heading =
            shownLines(afterSavingHeadingText(calculator_.afterSavingHeadingShown()));
        line({});
        for (qsizetype i = 0; i < heading.size(); ++i) {
            const QString left = i == 0 ? captionText(kPaymentCaption) : QString();
            line(left.leftJustified(savingColumn) + heading[i]);
        }
        for (const Field box : kPaymentFields) {
            const std::optional<Field> afterSaving = afterSavingBeside(box);
            if (!afterSaving) {
                boxRow(box);
                continue;
            }
            boxRow(captionOf(box),
                   text(box).leftJustified(payWidth) + QLatin1String(kGap) + text(*afterSaving));
        }
    }

    // The statistics lines right-aligned like the window's box, each with the
    // blank that ends it.
    void statistics() {
        QStringList stats = shownLines(statisticsText(calculator_.text(Field::Statistics)));
        // The text ends with a line break: nothing follows it.
        if (!stats.isEmpty() && stats.back().isEmpty()) {
            stats.removeLast();
        }
        qsizetype width = 0;
        for (const QString& stat : stats) {
            width = std::max(width, stat.size());
        }
        line({});
        for (const QString& stat : stats) {
            line(stat.isEmpty() ? QString() : QLatin1String(kIndent) + stat.rightJustified(width));
        }
    }

    // Each period's pay before and after tax, under a heading of its own.
    void periods() {
        line({});
        line(ReportTr::tr("Other pay periods"));
        qsizetype width = 0;
        for (const ComparisonRow row : kPeriodRows) {
            width = std::max(width, ComparisonTexts::caption(row).size());
        }
        for (const ComparisonRow row : kPeriodRows) {
            const std::optional<double> figure = periodFigure(calculator_.state(), row);
            line(QLatin1String(kIndent) + ComparisonTexts::caption(row).rightJustified(width) +
                 QLatin1String(kGap) + (figure ? money(*figure, calculator_.symbols()) : QStringLiteral("\u2013")));
        }
    }

    // A table under its heading in aligned columns, the numbers to the
    // right; a first column of names to the left. Nothing for no table.
    void listed(const QString& heading, const QList<QStringList>& rows, bool namesFirst) {
        if (rows.isEmpty()) {
            return;
        }
        QList<qsizetype> widths;
        for (const QStringList& row : rows) {
            for (qsizetype i = 0; i < row.size(); ++i) {
                if (widths.size() <= i) {
                    widths.append(0);
                }
                widths[i] = std::max(widths[i], Terminal::escaped(row[i]).size());
            }
        }
        line({});
        line(heading);
        for (const QStringList& row : rows) {
            QString text = QLatin1String(kIndent);
            for (qsizetype i = 0; i < row.size(); ++i) {
                const QString cell = Terminal::escaped(row[i]);
                text += (i > 0 ? QLatin1String(kGap) : QLatin1String("")) +
                        (namesFirst && i == 0 ? cell.leftJustified(widths[i]) : cell.rightJustified(widths[i]));
            }
            line(text);
        }
    }

    const Calculator& calculator_;
    const std::optional<FoundNeed>& need_;
    qsizetype captionWidth_ = 0;
    QStringList lines_;
};

} // namespace

QString TextReport::write(const Calculator& calculator, const std::optional<FoundNeed>& need) {
    return Writer(calculator, need).write();
}

QString TextReport::needLine(const FoundNeed& need, const RegionalSymbols& symbols) {
    const QString rate = need.payPerHour ? money(*need.payPerHour, symbols)
                                         : ComparisonTexts::word(CellWord::NotReachable);
    return ReportTr::tr(needSentence(need.target)).arg(money(need.amount, symbols), rate);
}

} // namespace tallimo
