#pragma once

#include <cstddef>
#include <vector>

#include "model/tax_table.h"

namespace tallimo {

class Calculator;

// Where the marginal rate may change: the start of a tax band, or the
// "from" or the "up to" of a contribution, as a pay per year.
struct PayEdge {
    enum class Owner { Band, Contribution };
    double pay = 0;
    Owner owner = Owner::Band;
    std::size_t index = 0; // the band's or the contribution's row
    bool ceiling = false;  // a contribution's "up to" rather than its "from"
};

// The figures of one pay per year, with everything else held.
struct PayFigures {
    double pay = 0;
    double beforeTax = 0;
    double deductions = 0;
    double afterTax = 0;
    // Percent of the next units of pay that the deductions take, up to the
    // next edge.
    double marginalRate = 0;
};

// The deductions and the after-tax pay as the pay per year changes while the
// tables, the flat rate, the saving and Off Tax stay as they are. Both are
// piecewise linear in the pay, with corners only at the edges, so the lines
// through the edges are the exact figures at every pay between them.
class PayCurve {
public:
    PayCurve(TaxTables tables, double flatRate, double savePerYear, bool offTax);
    // The curve of a calculator's situation as it stands.
    static PayCurve of(const Calculator& calculator);

    // Every edge at or above 0, lowest pay first. A band's edge is where the
    // taxable amount reaches the band's start, which the saving with Off Tax
    // and the contributions taken before tax push to a higher pay.
    const std::vector<PayEdge>& edges() const { return edges_; }

    PayFigures at(double pay) const;

    // The figures at from, at every edge between, and at to, in order, each
    // pay once: the corners of the lines that draw the figures exactly.
    std::vector<PayFigures> corners(double from, double to) const;

private:
    double deductionsAt(double pay) const;
    // The pay at which the taxable amount, before it is held at 0, reaches
    // taxable.
    double payWhereTaxableIs(double taxable) const;
    double untaxedBeforeTaxAt(double pay) const;

    TaxTables tables_;
    double flatRate_;
    double offTaxSaving_;
    std::vector<PayEdge> edges_;
};

} // namespace tallimo
