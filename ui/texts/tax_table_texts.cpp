#include "ui/texts/tax_table_texts.h"

#include "ui/texts/comparison_texts.h"
#include "ui/texts/texts_tr.h"

namespace tallimo {
namespace {

QString number(double value, const RegionalSymbols& symbols) {
    return QString::fromStdU16String(FormatPattern(value, kPatternGrouped, symbols));
}

} // namespace

QString TaxTableTexts::bandsHeading() { return TextsTr::tr("Tax bands"); }

QString TaxTableTexts::contributionsHeading() { return TextsTr::tr("Contributions"); }

QList<QStringList> TaxTableTexts::bands(const Calculator& calculator) {
    const std::vector<TaxBand>& bands = calculator.taxTables().bands;
    if (bands.empty()) {
        return {};
    }
    const RegionalSymbols& symbols = calculator.symbols();
    QList<QStringList> rows{QStringList{TextsTr::tr("From"), TextsTr::tr("Rate (%)"), TextsTr::tr("Tax")}};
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
    QList<QStringList> rows{QStringList{TextsTr::tr("Name"), TextsTr::tr("Rate (%)"), TextsTr::tr("From"),
                                        TextsTr::tr("Up to"), TextsTr::tr("Before tax"), TextsTr::tr("Amount")}};
    for (std::size_t i = 0; i < contributions.size(); ++i) {
        const Contribution& c = contributions[i];
        rows.append(QStringList{QString::fromStdU16String(c.name), number(c.rate, symbols), number(c.from, symbols),
                                c.upTo ? number(*c.upTo, symbols) : TextsTr::tr("none"),
                                ComparisonTexts::word(c.beforeTax ? CellWord::Yes : CellWord::No),
                                number(calculator.deductions().contributionAmounts[i], symbols)});
    }
    return rows;
}

} // namespace tallimo
