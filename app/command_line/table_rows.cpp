/*
 * Reads the command line's tables of tax bands, contributions and extra payments. Each text is
 * split at ";" into rows and each row at blanks, with empty fields dropped. Each row is turned
 * into a TaxBand, Contribution or ExtraPayment, with plainNumberOf reading every number, and
 * reading stops at the first row that fails. Only then are the rows checked together: bands or
 * contributions through CheckTables on a TaxTables that holds that one table, and extras through
 * CheckPayTerms on a PayTerms that holds only them. So a row that cannot be read is reported
 * before any fault of the whole table.
 */
#include "app/command_line/table_rows.h"

#include <QStringList>

#include <optional>
#include <type_traits>

#include "app/command_line/report_need.h"
#include "ui/texts/pay_terms_fault_text.h"

namespace tallimo {
namespace {

constexpr char kBeforeTaxWord[] = "before-tax";
constexpr char kEmployerWord[] = "employer";

// A band row needs exactly two fields, FROM then RATE: "10000 20" is a band from 10000 at rate 20,
// while "10000" or "10000 20 x" cannot be read.
std::optional<TaxBand> bandOf(const QStringList& fields) {
    if (fields.size() != 2)
        return std::nullopt;
    const std::optional<double> from = plainNumberOf(fields[0]);
    const std::optional<double> rate = plainNumberOf(fields[1]);
    if (!from || !rate)
        return std::nullopt;
    return TaxBand{*from, *rate};
}

// Example: "9.5 0 50000 before-tax Pension fund" gives rate 9.5, from 0, up to 50000, beforeTax
// set and the name "Pension fund". A "-" in the third field leaves upTo empty.
std::optional<Contribution> contributionOf(QStringList fields) {
    if (fields.size() < 3)
        return std::nullopt;
    Contribution c;
    const std::optional<double> rate = plainNumberOf(fields[0]);
    const std::optional<double> from = plainNumberOf(fields[1]);
    if (!rate || !from)
        return std::nullopt;
    c.rate = *rate;
    c.from = *from;
    if (fields[2] != QLatin1String("-")) {
        c.upTo = plainNumberOf(fields[2]);
        if (!c.upTo)
            return std::nullopt;
    }
    // Dropping the three numbers puts the optional words and the name at the front.
    fields.remove(0, 3);
    // Either word, or both in either order, which CheckTables then refuses.
    for (int words = 0; words < 2 && !fields.isEmpty(); ++words) {
        // Each word is taken at most once, so a repeat ends the words and starts the name:
        // "employer employer X" gives employer set and the name "employer X".
        if (fields.front() == QLatin1String(kBeforeTaxWord) && !c.beforeTax)
            c.beforeTax = true;
        else if (fields.front() == QLatin1String(kEmployerWord) && !c.employer)
            c.employer = true;
        else
            break;
        fields.removeFirst();
    }
    // The remaining fields are rejoined with single blanks, so runs of blanks in a name shrink to
    // one, and no fields left means an empty name.
    c.name = fields.join(QLatin1Char(' ')).toStdU16String();
    return c;
}

// Reads each row with rowOf, then checks the whole table.
template <typename Row, typename RowOf>
std::variant<std::vector<Row>, TableCheck> parseRows(const QString& text, TableKind kind, RowOf rowOf,
                                                     std::vector<Row> TaxTables::*table) {
    std::vector<Row> rows;
    // A text of only blanks is an empty table and skips CheckTables.
    if (text.trimmed().isEmpty())
        return rows;
    const QStringList lines = text.split(QLatin1Char(';'));
    // The row count is checked before any row is read, so the fault carries kMaxTableRows rather
    // than a row index.
    if (static_cast<std::size_t>(lines.size()) > kMaxTableRows)
        return TableCheck{TableFault::TooManyRows, kind, kMaxTableRows};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // An empty row, as in "a;;b" or a trailing ";", splits into no fields and is reported
        // Unreadable at its zero-based index.
        const std::optional<Row> row = rowOf(lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts));
        if (!row)
            return TableCheck{TableFault::Unreadable, kind, static_cast<std::size_t>(i)};
        // Only contributions carry a name, so this check is compiled only for them.
        if constexpr (std::is_same_v<Row, Contribution>) {
            if (!NameCanBeStored(row->name))
                return TableCheck{TableFault::NameNotStorable, kind, static_cast<std::size_t>(i)};
        }
        rows.push_back(*row);
    }
    // The member pointer chooses which table is filled. The other table stays empty, so
    // CheckTables judges this one alone.
    TaxTables tables;
    tables.*table = rows;
    if (const TableCheck check = CheckTables(tables); !check.ok())
        return check;
    return rows;
}

// "8% Holiday" gives percent 8 named "Holiday", and "250" gives the amount 250 with no name; "8
// %Holiday" is refused as well.
std::optional<ExtraPayment> extraOf(QStringList fields) {
    if (fields.isEmpty())
        return std::nullopt;
    ExtraPayment extra;
    QString number = fields.takeFirst();
    // The "%" counts only when it is attached to the number.
    extra.percent = number.endsWith(QLatin1Char('%'));
    if (extra.percent)
        number.chop(1);
    const std::optional<double> value = plainNumberOf(number);
    // "8 % Holiday" is a percentage with a blank too many, not 8 named "% Holiday".
    if (!value || (!fields.isEmpty() && fields.front().startsWith(QLatin1Char('%'))))
        return std::nullopt;
    extra.value = *value;
    extra.name = fields.join(QLatin1Char(' ')).toStdU16String();
    return extra;
}

} // namespace

std::variant<std::vector<ExtraPayment>, QString> parseExtraRows(const QString& text) {
    PayTerms terms;
    // A blank text gives the extras of a default PayTerms, with no check made.
    if (text.trimmed().isEmpty())
        return terms.extras;
    const QStringList lines = text.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<ExtraPayment> extra = extraOf(lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts));
        if (!extra)
            return unreadableExtraText(static_cast<std::size_t>(i));
        terms.extras.push_back(*extra);
    }
    // The faults become messages through payTermsFaultText and unreadableExtraText, rather than a
    // TableCheck as the tax tables give.
    if (const PayTermsCheck check = CheckPayTerms(terms); !check.ok())
        return payTermsFaultText(check);
    return terms.extras;
}

std::variant<std::vector<TaxBand>, TableCheck> parseBandRows(const QString& text) {
    return parseRows<TaxBand>(text, TableKind::Bands, bandOf, &TaxTables::bands);
}

std::variant<std::vector<Contribution>, TableCheck> parseContributionRows(const QString& text) {
    return parseRows<Contribution>(text, TableKind::Contributions, contributionOf,
                                   &TaxTables::contributions);
}

} // namespace tallimo
