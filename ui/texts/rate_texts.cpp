/*
 * Builds the caption and value lines that a report shows for the tax rate, from the calculator's
 * texts, tables and state.
 */
#include "ui/texts/rate_texts.h"

#include "ui/texts/comparison_texts.h"
#include "ui/texts/display_text.h"
#include "ui/texts/window_captions.h"

namespace tallimo {
namespace {

QString percent(double figure, const RegionalSymbols& symbols) {
    return QString::fromStdU16String(FormatPattern(figure, kPatternGrouped, symbols)) + QStringLiteral(" %");
}

} // namespace

QList<RateTexts::Line> RateTexts::lines(const Calculator& calculator) {
    const QString rateCaption = captionText(captionBeside(Field::TaxRate)->text);
    const QString flatRate = displayText(calculator.text(Field::TaxRate)) + QLatin1Char(' ') +
                             QLatin1String(kPercentCaption);
    const TaxTables& tables = calculator.taxTables();
    // With no tables in force there is one line: the flat rate, the percent caption and the
    // calculator's tax amount caption.
    if (tables.empty()) {
        return {{rateCaption, flatRate + QLatin1Char(' ') + displayText(calculator.taxAmountCaption())}};
    }
    const StateValues& state = calculator.state();
    const RegionalSymbols& symbols = calculator.symbols();
    QList<Line> shown;
    // The flat rate is shown only when there are no bands, so that it applies beside contributions
    // alone.
    if (tables.bands.empty()) {
        shown.append({ComparisonTexts::caption(ComparisonRow::TaxRate), flatRate});
    }
    shown.append({ComparisonTexts::caption(ComparisonRow::EffectiveRate),
                  state.effectiveRate ? percent(*state.effectiveRate, symbols) : QStringLiteral("\u2013")});
    shown.append({ComparisonTexts::caption(ComparisonRow::TaxAmount),
                  QString::fromStdU16String(FormatPattern(state.taxAmount, kPatternGrouped, symbols))});
    return shown;
}

} // namespace tallimo
