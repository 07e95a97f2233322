#include "ui/texts/comparison_texts.h"

#include <QCoreApplication>

#include "ui/texts/texts_tr.h"

#include <iterator>

namespace tallimo {
namespace {

QString translated(const char* text) { return QCoreApplication::translate("ComparisonTexts", text); }

// The caption of each row, in the order of ComparisonRow.
constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("ComparisonTexts", "Working HOURS per week"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Working DAYS per year (after holidays)"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "DAYS of Holiday per year"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Payment per HOUR"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Payment per WEEK"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Payment per MONTH"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Payment every TWO WEEKS"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Payment every FOUR WEEKS"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Payment TWICE a MONTH"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Payment per YEAR"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Save per YEAR"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Off Tax"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Tax rate"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Effective tax rate"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Marginal tax rate"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Before Tax"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Taxable amount"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Tax"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Contributions"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Tax Amount"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "After Tax"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "After Tax per MONTH"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "After Tax every TWO WEEKS"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "After Tax every FOUR WEEKS"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "After Tax TWICE a MONTH"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "After Tax per HOUR worked"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Free DAYS per year"),
    QT_TRANSLATE_NOOP("ComparisonTexts", "Payment per HOUR needed"),
};
static_assert(std::size(kCaptions) == static_cast<std::size_t>(ComparisonRow::NeededPayPerHour) + 1,
              "a caption for every row");

} // namespace

QString ComparisonTexts::caption(ComparisonRow row) {
    switch (row) {
    case ComparisonRow::TotalPay: return TextsTr::tr("Total pay per YEAR (with extra payments)");
    case ComparisonRow::AfterTaxPerPayment: return TextsTr::tr("After Tax per regular PAYMENT");
    case ComparisonRow::EmployerCost: return TextsTr::tr("Employer's cost per YEAR");
    default: return translated(kCaptions[static_cast<std::size_t>(row)]);
    }
}

QString ComparisonTexts::word(CellWord word) {
    switch (word) {
    case CellWord::None: return {};
    case CellWord::Yes: return translated(QT_TRANSLATE_NOOP("ComparisonTexts", "Yes"));
    case CellWord::No: return translated(QT_TRANSLATE_NOOP("ComparisonTexts", "No"));
    case CellWord::NotReachable: return translated(QT_TRANSLATE_NOOP("ComparisonTexts", "Not reachable"));
    }
    return {};
}

QString ComparisonTexts::figure(const ComparisonTable& table, int row, int column) {
    const CellWord cellWord = table.word(row, column);
    return cellWord == CellWord::None ? QString::fromStdU16String(table.figure(row, column)) : word(cellWord);
}

QString ComparisonTexts::cell(const ComparisonTable& table, int row, int column) {
    return figure(table, row, column) + QString::fromStdU16String(table.difference(row, column));
}

QString ComparisonTexts::differencePercent(const ComparisonTable& table, int row, int column) {
    // The table writes it as " (+7.2 %)".
    QString text = QString::fromStdU16String(table.difference(row, column)).trimmed();
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1String(" %)"))) {
        return text.mid(1, text.size() - 4);
    }
    return {};
}

QString ComparisonTexts::tabSeparated(const ComparisonTable& table) {
    QString text;
    for (int column = 0; column < table.columnCount(); ++column) {
        text += QLatin1Char('\t');
        // A file's name may hold a tab or a line break, which would split the table.
        QString heading;
        for (const QChar c : QString::fromStdU16String(table.heading(column))) {
            heading += c == u'\t' || c == u'\r' || c == u'\n' ? QChar(u' ') : c;
        }
        text += heading;
        if (column > 0) {
            text += QLatin1Char('\t') + translated(QT_TRANSLATE_NOOP("ComparisonTexts", "%1, difference in %"))
                                            .arg(heading);
        }
    }
    text += QLatin1Char('\n');
    for (int row = 0; row < table.rowCount(); ++row) {
        text += caption(table.row(row));
        for (int column = 0; column < table.columnCount(); ++column) {
            text += QLatin1Char('\t') + figure(table, row, column);
            if (column > 0) {
                // A spreadsheet reads "+7.2" as text in some regions, "7.2" everywhere.
                QString percent = differencePercent(table, row, column);
                if (percent.startsWith(QLatin1Char('+'))) {
                    percent.remove(0, 1);
                }
                text += QLatin1Char('\t') + percent;
            }
        }
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace tallimo
