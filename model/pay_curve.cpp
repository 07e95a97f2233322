#include "model/pay_curve.h"

#include <algorithm>
#include <utility>

#include "model/calculator.h"
#include "model/number_text.h"

namespace tallimo {
namespace {

// Beyond the last edge the lines go straight on; this far is enough to
// measure their slope.
constexpr double kStretchBeyond = 1000;

} // namespace

PayCurve::PayCurve(TaxTables tables, double flatRate, double savePerYear, bool offTax)
    : tables_(std::move(tables)), flatRate_(flatRate), offTaxSaving_(offTax ? savePerYear : 0) {
    for (std::size_t i = 0; i < tables_.contributions.size(); ++i) {
        const Contribution& c = tables_.contributions[i];
        edges_.push_back({c.from, PayEdge::Owner::Contribution, i, false});
        if (c.upTo && *c.upTo > c.from)
            edges_.push_back({*c.upTo, PayEdge::Owner::Contribution, i, true});
    }
    for (std::size_t i = 0; i < tables_.bands.size(); ++i)
        edges_.push_back({payWhereTaxableIs(tables_.bands[i].from), PayEdge::Owner::Band, i, false});
    // The taxable amount is held at 0; a first band that starts below 0
    // taxes a fixed amount until the taxable amount leaves 0.
    if (!tables_.bands.empty() && tables_.bands.front().from < 0)
        edges_.push_back({payWhereTaxableIs(0), PayEdge::Owner::Band, 0, false});
    std::erase_if(edges_, [](const PayEdge& edge) { return !(edge.pay >= 0); });
    std::stable_sort(edges_.begin(), edges_.end(),
                     [](const PayEdge& a, const PayEdge& b) { return a.pay < b.pay; });
}

PayCurve PayCurve::of(const Calculator& calculator) {
    // The flat rate is read from its box as a recalculation reads it.
    return PayCurve(calculator.taxTables(), ValueOf(calculator.text(Field::TaxRate)),
                    calculator.state().savePerYear, calculator.offTax());
}

double PayCurve::untaxedBeforeTaxAt(double pay) const {
    // Without bands the taxable amount is not held at 0.
    const TaxTables contributionsOnly{{}, tables_.contributions};
    return WorkOutDeductions(contributionsOnly, pay, pay - offTaxSaving_, 0).taxable;
}

double PayCurve::payWhereTaxableIs(double taxable) const {
    // The taxable amount rises with the pay (the rates stay under 100), in
    // straight pieces that bend where a contribution taken before tax starts
    // or ends: find the piece that reaches taxable and solve on it.
    std::vector<double> knots;
    for (const Contribution& c : tables_.contributions) {
        if (!c.beforeTax)
            continue;
        knots.push_back(c.from);
        if (c.upTo)
            knots.push_back(*c.upTo);
    }
    std::sort(knots.begin(), knots.end());
    knots.erase(std::unique(knots.begin(), knots.end()), knots.end());
    const auto reached = std::find_if(knots.begin(), knots.end(),
                                      [&](double knot) { return untaxedBeforeTaxAt(knot) >= taxable; });
    double low = 0;
    double high = kStretchBeyond;
    if (reached == knots.end() && !knots.empty()) {
        low = knots.back();
        high = low + kStretchBeyond;
    } else if (reached == knots.begin() && !knots.empty()) {
        high = knots.front();
        low = high - kStretchBeyond;
    } else if (!knots.empty()) {
        low = *(reached - 1);
        high = *reached;
    }
    const double atLow = untaxedBeforeTaxAt(low);
    const double atHigh = untaxedBeforeTaxAt(high);
    return low + (taxable - atLow) * (high - low) / (atHigh - atLow);
}

double PayCurve::deductionsAt(double pay) const {
    return TotalDeductions(tables_, pay, pay - offTaxSaving_, flatRate_);
}

PayFigures PayCurve::at(double pay) const {
    PayFigures figures;
    figures.pay = pay;
    figures.beforeTax = pay - offTaxSaving_;
    figures.deductions = deductionsAt(pay);
    figures.afterTax = figures.beforeTax - figures.deductions;
    double next = pay + kStretchBeyond;
    for (const PayEdge& edge : edges_) {
        if (edge.pay > pay) {
            next = edge.pay;
            break;
        }
    }
    figures.marginalRate = (deductionsAt(next) - figures.deductions) / (next - pay) * 100;
    return figures;
}

std::vector<PayFigures> PayCurve::corners(double from, double to) const {
    std::vector<PayFigures> corners{at(from)};
    for (const PayEdge& edge : edges_) {
        if (edge.pay > corners.back().pay && edge.pay < to)
            corners.push_back(at(edge.pay));
    }
    if (to > from)
        corners.push_back(at(to));
    return corners;
}

} // namespace tallimo
