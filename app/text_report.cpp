/*
 * Builds the plain-text report as a list of lines, in the order the window shows its groups.
 * Writer measures the widest caption of the working-time, payment and save rows once, in its
 * constructor. write() then appends the title, each group and the statistics through line(),
 * group() and boxRow(), and joins the lines at the end.
 */
#include "app/text_report.h"

#include <QStringList>

#include <algorithm>
#include <span>

#include "ui/display_text.h"

namespace tallimo {
namespace {

// A caption of the window and the box beside it.
struct Row {
    const char* caption;
    Field box;
};

constexpr Row kWorkingTimes[] = {
    {"Working HOURS per day", Field::wInp0},
    {"Working DAYS per week", Field::wInp1},
    {"Working WEEKS per year", Field::wInp2},
    {"DAYS of Holiday per year", Field::wInp3},
};
constexpr Row kPayment[] = {
    {"Payment per HOUR", Field::wPay0},  {"Payment per DAY", Field::wPay1},
    {"Payment per WEEK", Field::wPay2},  {"Payment per MONTH", Field::wPay3},
    {"Payment per YEAR", Field::wPay4},
};
constexpr Row kSave[] = {
    {"Save per WEEK", Field::sMon0},
    {"Save per MONTH", Field::sMon1},
    {"Save per YEAR", Field::sMon2},
};
constexpr char kOffTax[] = "Off Tax";
constexpr char kBeforeTax[] = "Before Tax";
constexpr char kTaxAmount[] = "Tax Amount";
constexpr char kAfterTax[] = "After Tax";
constexpr char kPercent[] = "%"; // the caption right of the tax rate

// The first pay box that the after-saving column stands level with.
constexpr int kFirstPayWithSaving = 2;

constexpr const char* kIndent = "  ";
constexpr const char* kGap = "  ";

class Writer {
public:
    // captionWidth_ counts only the three tables; the Off Tax and tax-group captions are padded to
    // the same width.
    explicit Writer(const Calculator& calculator) : calculator_(calculator) {
        for (std::span<const Row> rows : {std::span<const Row>(kWorkingTimes), std::span<const Row>(kPayment),
                                          std::span<const Row>(kSave)}) {
            for (const Row& row : rows) {
                captionWidth_ = std::max(captionWidth_, QString::fromLatin1(row.caption).size());
            }
        }
    }

    QString write() {
        // The window's title, as displayed, heads the report.
        line(shown(calculator_.caption(Caption::Window)));
        group("Working Times");
        for (const Row& row : kWorkingTimes) {
            boxRow(row.caption, text(row.box));
        }
        payment();
        group("Save");
        for (const Row& row : kSave) {
            boxRow(row.caption, text(row.box));
        }
        // The check box reads "[x]" when check1() is not 0, and "[ ]" otherwise.
        boxRow(kOffTax, calculator_.check1() != 0 ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
        statistics();
        group("Annual Salary");
        boxRow(kBeforeTax, text(Field::TextBT));
        // The rate, a blank, "%", a blank, then the text of the caption beside it in the window.
        boxRow(kTaxAmount, text(Field::Text2) + QLatin1Char(' ') + QLatin1String(kPercent) +
                               QLatin1Char(' ') + shown(calculator_.caption(Caption::Label18)));
        boxRow(kAfterTax, text(Field::TextAT));
        // Every line, the last included, ends with a line break.
        return lines_.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

private:
    static QString shown(const std::u16string& text) { return displayText(text); }
    QString text(Field field) const { return shown(calculator_.text(field)); }

    void line(const QString& text) { lines_ << text; }

    void group(const char* caption) {
        line({});
        line(QLatin1String(caption));
    }

    // With captionWidth_ 24, "Payment per DAY" (15 characters) gets 9 blanks in front, after the
    // two-blank indent, and then the two-blank gap before the value.
    QString captionColumn(const char* caption) const {
        return QLatin1String(kIndent) + QString::fromLatin1(caption).rightJustified(captionWidth_) +
               QLatin1String(kGap);
    }

    void boxRow(const char* caption, const QString& value) { line(captionColumn(caption) + value); }

    // The pay boxes with the pay after saving level with the weekly, monthly
    // and yearly pay, under the column's two-line heading.
    void payment() {
        // The widest pay text decides where the after-saving column starts, so all three saving
        // values line up.
        qsizetype payWidth = 0;
        for (const Row& row : kPayment) {
            payWidth = std::max(payWidth, text(row.box).size());
        }
        // With caption width 24 and pay width 9, the column starts at 2 + 24 + 2 + 9 + 2 = 39.
        const qsizetype savingColumn =
            QString::fromLatin1(kIndent).size() + captionWidth_ + QString::fromLatin1(kGap).size() +
            payWidth + QString::fromLatin1(kGap).size();
        // The heading may have several lines; only the first carries the group name "Payment" on
        // its left, padded out to the saving column.
        const QStringList heading = shown(calculator_.caption(Caption::Label13)).split(QLatin1Char('\n'));
        line({});
        for (qsizetype i = 0; i < heading.size(); ++i) {
            const QString left = i == 0 ? QStringLiteral("Payment") : QString();
            line(left.leftJustified(savingColumn) + heading[i]);
        }
        for (int i = 0; i < static_cast<int>(std::size(kPayment)); ++i) {
            const Row& row = kPayment[i];
            // Hour and day pay have nothing beside them.
            if (i < kFirstPayWithSaving) {
                boxRow(row.caption, text(row.box));
                continue;
            }
            // The pay is padded to payWidth so the saving text starts at the same column; i − 2
            // gives 0, 1 and 2 for week, month and year.
            boxRow(row.caption, text(row.box).leftJustified(payWidth) + QLatin1String(kGap) +
                                    text(vPayS(i - kFirstPayWithSaving)));
        }
    }

    // The statistics lines right-aligned like the window's box, each with the
    // blank that ends it.
    void statistics() {
        // Splitting a text that ends in "\n" leaves an empty last item.
        QStringList stats = text(Field::TextWorkStat).split(QLatin1Char('\n'));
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
            // Empty lines inside the text stay wholly empty, without the indent.
            line(stat.isEmpty() ? QString() : QLatin1String(kIndent) + stat.rightJustified(width));
        }
    }

    const Calculator& calculator_;
    qsizetype captionWidth_ = 0;
    QStringList lines_;
};

} // namespace

// A fresh Writer for each call, since lines_ only grows.
QString TextReport::write(const Calculator& calculator) { return Writer(calculator).write(); }

} // namespace tallimo
