/*
 * Turns a ComparisonTable into the user's words. Row captions come from a table of translatable
 * texts indexed by the ComparisonRow value, except three rows worded in caption itself. Each cell
 * shows either its figure or a CellWord. cell joins a figure to its difference, and
 * differencePercent cuts the bare number out of the difference text the table writes. tabSeparated
 * builds clipboard text from these pieces: a heading line, then one line per row, where every
 * column after the first adds a column of its own for the difference.
 */
#include "ui/texts/comparison_texts.h"

#include <iterator>

#include "ui/texts/texts_tr.h"

namespace tallimo {
namespace {

// A caption's source text and its translator comment, which QT_TRANSLATE_NOOP3 fills in; tr looks
// both up at run time.
struct RowCaption {
    const char* text;
    const char* comment;
};

// The caption of each row, in the order of ComparisonRow. A row has room for
// longer words than the main window's caption of the same figure ("Off Tax"
// in one line, not two): the comment keeps their translations apart.
constexpr RowCaption kCaptions[] = {
    QT_TRANSLATE_NOOP3("Texts", "Working HOURS per week", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Working DAYS per year (after holidays)", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "DAYS of Holiday per year", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Payment per HOUR", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Payment per WEEK", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Payment per MONTH", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Payment every TWO WEEKS", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Payment every FOUR WEEKS", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Payment TWICE a MONTH", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Payment per YEAR", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Save per YEAR", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Off Tax", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Tax rate", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Effective tax rate", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Marginal tax rate", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Before Tax", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Taxable amount", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Tax", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Contributions", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Deductions (tax and contributions)", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "After Tax", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "After Tax per MONTH", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "After Tax every TWO WEEKS", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "After Tax every FOUR WEEKS", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "After Tax TWICE a MONTH", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "After Tax per HOUR worked", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Free DAYS per year", "comparison row"),
    QT_TRANSLATE_NOOP3("Texts", "Payment per HOUR needed", "comparison row"),
};
// Requires one entry for each value from 0 through NeededPayPerHour, so adding a row to the enum
// without adding its caption stops the build.
static_assert(std::size(kCaptions) == static_cast<std::size_t>(ComparisonRow::NeededPayPerHour) + 1,
              "a caption for every row");

} // namespace

// TotalPay, AfterTaxPerPayment and EmployerCost are worded here and never read from kCaptions;
// every other row indexes kCaptions by its value, so the array's order must follow the enum.
QString ComparisonTexts::caption(ComparisonRow row) {
    switch (row) {
    case ComparisonRow::TotalPay: return TextsTr::tr("Total pay per YEAR (with extra payments)");
    case ComparisonRow::AfterTaxPerPayment: return TextsTr::tr("After Tax per regular PAYMENT");
    case ComparisonRow::EmployerCost: return TextsTr::tr("Employer's cost per YEAR");
    default: {
        const RowCaption& caption = kCaptions[static_cast<std::size_t>(row)];
        return TextsTr::tr(caption.text, caption.comment);
    }
    }
}

// None has no word and gives an empty string, as does any value not listed.
QString ComparisonTexts::word(CellWord word) {
    switch (word) {
    case CellWord::None: return {};
    case CellWord::Yes: return TextsTr::tr("Yes");
    case CellWord::No: return TextsTr::tr("No");
    case CellWord::NotReachable: return TextsTr::tr("Not reachable");
    }
    return {};
}

QString ComparisonTexts::figure(const ComparisonTable& table, int row, int column) {
    const CellWord cellWord = table.word(row, column);
    // A cell whose word is Yes shows the translated "Yes" in place of its figure.
    return cellWord == CellWord::None ? QString::fromStdU16String(table.figure(row, column)) : word(cellWord);
}

QString ComparisonTexts::cell(const ComparisonTable& table, int row, int column) {
    // The difference text follows the figure directly, with its own leading blank, as in "52,000
    // (+7.2 %)".
    return figure(table, row, column) + QString::fromStdU16String(table.difference(row, column));
}

QString ComparisonTexts::differencePercent(const ComparisonTable& table, int row, int column) {
    // The table writes it as " (+7.2 %)".
    QString text = QString::fromStdU16String(table.difference(row, column)).trimmed();
    // " (+7.2 %)" trims to "(+7.2 %)", which has 8 characters; mid(1, 4) drops the parenthesis and
    // " %)" and leaves "+7.2". Text of any other shape, including empty text, gives an empty
    // string.
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1String(" %)"))) {
        return text.mid(1, text.size() - 4);
    }
    return {};
}

QString ComparisonTexts::tabSeparated(const ComparisonTable& table) {
    QString text;
    for (int column = 0; column < table.columnCount(); ++column) {
        // The heading line starts with a tab, so the cell above the row captions stays empty.
        text += QLatin1Char('\t');
        // A file's name may hold a tab or a line break, which would split the table.
        QString heading;
        for (const QChar c : QString::fromStdU16String(table.heading(column))) {
            // Tabs and line breaks become blanks, so a heading stays within one cell of one line.
            heading += c == u'\t' || c == u'\r' || c == u'\n' ? QChar(u' ') : c;
        }
        text += heading;
        // Every column after the first also gets a heading for its difference column.
        if (column > 0) {
            text += QLatin1Char('\t') + TextsTr::tr("%1, difference in %").arg(heading);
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
                // Only a leading '+' is removed: "+7.2" becomes "7.2", while "-8.0" keeps its
                // sign.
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
