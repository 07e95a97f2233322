/*
 * Builds the parts of the yearly pay from a calculator's state, deductions and tax tables, in the
 * order the bar draws them from the left: tax, contributions, saving, then what is left. Every
 * part it makes counts inside the pay.
 */
#include "ui/chart/pay_split.h"

#include "model/calculator.h"
#include "ui/chart/chart_tr.h"

namespace tallimo {

PaySplit PaySplit::of(const Calculator& calculator) {
    const StateValues& s = calculator.state();
    const Deductions& deductions = calculator.deductions();
    PaySplit split;
    split.pay = s.payPerYear;
    // With no band taxes, one Tax part carries the whole tax; with bands, each band gets its own
    // part, numbered from 1, and no flat part is added.
    if (deductions.bandTax.empty()) {
        split.parts.push_back({PayPart::Kind::Tax, ChartTr::tr("Tax"), deductions.tax, false});
    }
    for (std::size_t i = 0; i < deductions.bandTax.size(); ++i) {
        split.parts.push_back({PayPart::Kind::Tax, ChartTr::tr("Tax, band %1").arg(i + 1), deductions.bandTax[i], false});
    }
    const std::vector<Contribution>& contributions = calculator.taxTables().contributions;
    // Stops at the shorter of the amounts and the table's contributions, so an amount with no
    // matching table entry is left out.
    for (std::size_t i = 0; i < deductions.contributionAmounts.size() && i < contributions.size(); ++i) {
        QString name = QString::fromStdU16String(contributions[i].name).trimmed();
        // A blank or whitespace-only name falls back to a numbered label: the third contribution
        // becomes "Contribution 3".
        if (name.isEmpty())
            name = ChartTr::tr("Contribution %1").arg(i + 1);
        split.parts.push_back({PayPart::Kind::Contribution, name, deductions.contributionAmounts[i], false});
    }
    split.parts.push_back({PayPart::Kind::Saving, ChartTr::tr("Saving"), s.savePerYear, false});
    // Left is the pay less all deductions and the saving; it is not clamped, so it goes negative
    // when they exceed the pay.
    split.parts.push_back(
        {PayPart::Kind::Left, ChartTr::tr("Left"), s.payPerYear - deductions.total - s.savePerYear, false});
    return split;
}

} // namespace tallimo
