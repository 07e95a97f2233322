#include "ui/texts/tax_table_texts.h"

#include <QCoreApplication>

#include "ui/texts/comparison_texts.h"

namespace tallimo {
namespace {

// The window's own words for its columns.
QString windowWord(const char* text) { return QCoreApplication::translate("tallimo::TaxWindow", text); }

QString number(double value, const RegionalSymbols& symbols) {
    return QString::fromStdU16String(FormatPattern(value, kPatternGrouped, symbols));
}

} // namespace

QString TaxTableTexts::bandsHeading() { return windowWord("Tax bands"); }

QString TaxTableTexts::contributionsHeading() { return windowWord("Contributions"); }

QList<QStringList> TaxTableTexts::bands(const Calculator& calculator) {
    const std::vector<TaxBand>& bands = calculator.taxTables().bands;
    if (bands.empty()) {
        return {};
    }
    const RegionalSymbols& symbols = calculator.symbols();
    QList<QStringList> rows{QStringList{windowWord("From"), windowWord("Rate (%)"), windowWord("Tax")}};
    for (std::size_t i = 0; i < bands.size(); ++i) {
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
    QList<QStringList> rows{QStringList{windowWord("Name"), windowWord("Rate (%)"), windowWord("From"),
                                        windowWord("Up to"), windowWord("Before tax"), windowWord("Amount")}};
    for (std::size_t i = 0; i < contributions.size(); ++i) {
        const Contribution& c = contributions[i];
        rows.append(QStringList{QString::fromStdU16String(c.name), number(c.rate, symbols),
                                number(c.from, symbols), c.upTo ? number(*c.upTo, symbols) : windowWord("none"),
                                ComparisonTexts::word(c.beforeTax ? CellWord::Yes : CellWord::No),
                                number(calculator.deductions().contributionAmounts[i], symbols)});
    }
    return rows;
}

} // namespace tallimo
