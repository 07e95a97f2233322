/*
 * Turns the calculator's tax bands, contributions, extra payments and pay terms into headings and
 * tables of cells for the reports. Each table is a list of rows whose first row holds the column
 * headings. Every number goes through number() in the calculator's regional symbols, and count()
 * trims it further for the payments per year. Band, contribution and extra rows read their amounts
 * from calculator.deductions() or calculator.extraFigures() at the same index as the table entry,
 * so those lists must be at least as long as their tables.
 */
#include "ui/texts/tax_table_texts.h"

#include <QCoreApplication>

#include <algorithm>

#include "ui/texts/comparison_texts.h"
#include "ui/texts/texts_tr.h"

namespace tallimo {
namespace {

// Formats a value with the grouped pattern in the given regional symbols and converts the UTF-16
// result to a QString.
QString number(double value, const RegionalSymbols& symbols) {
    return QString::fromStdU16String(FormatPattern(value, kPatternGrouped, symbols));
}

// A count such as 14 or 13.5 shows only the decimals it has.
QString count(double value, const RegionalSymbols& symbols) {
    QString text = number(value, symbols);
    const QString decimal = QString::fromStdU16String(symbols.decimal);
    // A text without the decimal separator is returned whole, so the zeros of an integer such as
    // 100 are never cut.
    if (decimal.isEmpty() || !text.contains(decimal))
        return text;
    // With a separator present, 13.50 loses its trailing zero and becomes 13.5, while 14.00
    // becomes 14 followed by the separator, which the next step removes.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(decimal))
        text.chop(decimal.size());
    return text;
}

} // namespace

QString TaxTableTexts::bandsHeading() { return TextsTr::tr("Tax bands"); }

QString TaxTableTexts::contributionsHeading() { return TextsTr::tr("Contributions"); }

QList<QStringList> TaxTableTexts::bands(const Calculator& calculator) {
    const std::vector<TaxBand>& bands = calculator.taxTables().bands;
    // No bands means no table at all, not even the heading row.
    if (bands.empty()) {
        return {};
    }
    const RegionalSymbols& symbols = calculator.symbols();
    QList<QStringList> rows{QStringList{TextsTr::tr("From"), TextsTr::tr("Rate (%)"), TextsTr::tr("Tax")}};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // The tax of band i is read from bandTax at the same index i.
        rows.append(QStringList{number(bands[i].from, symbols), number(bands[i].rate, symbols),
                     number(calculator.deductions().bandTax[i], symbols)});
    }
    return rows;
}

QList<QStringList> TaxTableTexts::contributions(const Calculator& calculator) {
    const std::vector<Contribution>& contributions = calculator.taxTables().contributions;
    if (contributions.empty()) {
        return {};
    }
    const RegionalSymbols& symbols = calculator.symbols();
    QList<QStringList> rows{QStringList{TextsTr::tr("Name"), TextsTr::tr("Rate (%)"), TextsTr::tr("From"),
                                        TextsTr::tr("Up to"), TextsTr::tr("Before tax"), TextsTr::tr("Amount")}};
    // Who pays shows only where the employer pays a row, so that the tables
    // of everyone else read as they did.
    const bool employerRows = calculator.state().employerContributions != 0 ||
                              std::any_of(contributions.begin(), contributions.end(),
                                          [](const Contribution& c) { return c.employer; });
    // The extra column goes into the heading here and into every row below, so all rows keep the
    // same number of cells.
    if (employerRows)
        rows.front().append(TextsTr::tr("Paid by"));
    for (std::size_t i = 0; i < contributions.size(); ++i) {
        const Contribution& c = contributions[i];
        // A contribution without an upper limit shows the word none, and Before tax uses the
        // shared Yes or No word of the comparison texts.
        rows.append(QStringList{QString::fromStdU16String(c.name), number(c.rate, symbols), number(c.from, symbols),
                                c.upTo ? number(*c.upTo, symbols) : TextsTr::tr("none"),
                                ComparisonTexts::word(c.beforeTax ? CellWord::Yes : CellWord::No),
                                number(calculator.deductions().contributionAmounts[i], symbols)});
        if (employerRows)
            rows.back().append(c.employer ? TextsTr::tr("Employer") : TextsTr::tr("Employee"));
    }
    return rows;
}

QString TaxTableTexts::extrasHeading() { return TextsTr::tr("Extra payments on top of the pay"); }

QList<QStringList> TaxTableTexts::extras(const Calculator& calculator) {
    const std::vector<ExtraPayment>& extras = calculator.payTerms().extras;
    if (extras.empty()) {
        return {};
    }
    const RegionalSymbols& symbols = calculator.symbols();
    QList<QStringList> rows{QStringList{TextsTr::tr("Name"), TextsTr::tr("Percentage"), TextsTr::tr("Amount"),
                                        TextsTr::tr("After tax")}};
    for (std::size_t i = 0; i < extras.size(); ++i) {
        // extraFigures() is read at the same index as payTerms().extras.
        const ExtraFigures& figures = calculator.extraFigures()[i];
        // A percentage extra shows its value followed by a percent sign, such as 8 %. Any other
        // extra shows an en dash in that column.
        rows.append(QStringList{QString::fromStdU16String(extras[i].name),
                                extras[i].percent ? number(extras[i].value, symbols) + QStringLiteral(" %")
                                                  : QStringLiteral("\u2013"),
                                number(figures.amount, symbols), number(figures.afterTax, symbols)});
    }
    return rows;
}

QString TaxTableTexts::paymentsPerYear(const Calculator& calculator) {
    return count(calculator.payTerms().paymentsPerYear, calculator.symbols());
}

QString TaxTableTexts::payTermsHeading() { return TextsTr::tr("Payments per year and extra payments"); }

QList<QStringList> TaxTableTexts::payTermsFigures(const Calculator& calculator) {
    const StateValues& s = calculator.state();
    const PayTerms& terms = calculator.payTerms();
    // Both conditions must hold for the table to be dropped: a nonzero employer's contribution
    // alone brings back all seven rows.
    if (terms.usual() && s.employerContributions == 0) {
        return {};
    }
    const RegionalSymbols& symbols = calculator.symbols();
    return {
        {TextsTr::tr("Payments per year"), paymentsPerYear(calculator)},
        {TextsTr::tr("Total pay per year (pay and extra payments)"), number(s.totalPay, symbols)},
        {TextsTr::tr("One regular payment after tax"), number(s.afterTaxPerPayment, symbols)},
        {TextsTr::tr("Extra payments after tax"), number(s.afterTaxExtraPayments, symbols)},
        {TextsTr::tr("Average month after tax (a twelfth of the year)"), number(s.afterTaxPerMonth, symbols)},
        {TextsTr::tr("Employer's contributions"), number(s.employerContributions, symbols)},
        {TextsTr::tr("Employer's cost (total pay and employer's contributions)"), number(s.employerCost, symbols)},
    };
}

} // namespace tallimo
