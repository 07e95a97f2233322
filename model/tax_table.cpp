/*
 * Checks tax tables and contribution names, and works out the deductions of a year's pay. Both
 * public calculations run the template workOut. It takes every contribution from the full pay,
 * subtracts the employee's before-tax ones from the salary, and taxes the rest by band or at a
 * flat rate. Its callbacks decide which per-row figures are kept.
 */
#include "model/tax_table.h"

#include <algorithm>

namespace tallimo {
namespace {

bool rateInRange(double rate) { return rate >= 0 && rate <= 100; }

// For rate 10, from 1000 and upTo 5000, a pay of 8000 gives 10% of 4000 = 400, and a pay of 500
// gives 0.
double contributionAmount(const Contribution& c, double payPerYear) {
    const double top = c.upTo ? std::min(payPerYear, *c.upTo) : payPerYear;
    return c.rate / 100 * std::max(0.0, top - c.from);
}

// The part of the taxable amount that falls in band i.
double bandPart(const std::vector<TaxBand>& bands, std::size_t i, double taxable) {
    // Take bands 0 at 0%, 10000 at 20% and 40000 at 40%, with taxable 50000. Band 1 takes 40000 −
    // 10000 = 30000 and band 2 the last 10000. Nothing below the first band's from is taxed.
    const double top = i + 1 < bands.size() ? std::min(taxable, bands[i + 1].from) : taxable;
    return std::max(0.0, top - bands[i].from);
}

// Calls onBand(i, tax) and onContribution(i, amount) and gives the total.
template <typename OnBand, typename OnContribution>
Deductions workOut(const TaxTables& tables, double payPerYear, double beforeTax, double flatRate,
                   OnBand onBand, OnContribution onContribution) {
    Deductions d;
    double takenBeforeTax = 0;
    for (std::size_t i = 0; i < tables.contributions.size(); ++i) {
        const Contribution& c = tables.contributions[i];
        const double amount = contributionAmount(c, payPerYear);
        // Called for every row, employer rows included, so contributionAmounts lines up with
        // tables.contributions by index.
        onContribution(d, amount);
        // Employer rows stay out of contributions and total, so they lower neither the pay nor the
        // taxable amount.
        if (c.employer) {
            d.employerContributions += amount;
            continue;
        }
        d.contributions += amount;
        if (c.beforeTax)
            takenBeforeTax += amount;
    }
    if (tables.bands.empty()) {
        d.taxable = beforeTax - takenBeforeTax;
        d.tax = (d.taxable / 100) * flatRate;
    } else {
        d.taxable = std::max(0.0, beforeTax - takenBeforeTax);
        for (std::size_t i = 0; i < tables.bands.size(); ++i) {
            const double tax = tables.bands[i].rate / 100 * bandPart(tables.bands, i, d.taxable);
            onBand(d, tax);
            d.tax += tax;
        }
    }
    d.total = d.tax + d.contributions;
    return d;
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A pair of surrogates is one character.
std::size_t characterCount(std::u16string_view text) {
    // Counts the code units that are not low surrogates, so a pair such as D83D DE00 counts once.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char16_t c) { return !isLowSurrogate(c); }));
}

} // namespace

bool NameCanBeStored(std::u16string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i];
        // U+0080 to U+009F are refused outright. A high surrogate followed by a low one is stepped
        // over as one character, and any other surrogate makes the result false.
        if (c >= 0x80 && c <= 0x9F)
            return false;
        if (isHighSurrogate(c) && i + 1 < name.size() && isLowSurrogate(name[i + 1]))
            ++i;
        else if (isHighSurrogate(c) || isLowSurrogate(c))
            return false;
    }
    return true;
}

TableCheck CheckTables(const TaxTables& tables) {
    // Sizes come before any row; the row given is kMaxTableRows, the index of the first row past
    // the limit.
    if (tables.bands.size() > kMaxTableRows)
        return {TableFault::TooManyRows, TableKind::Bands, kMaxTableRows};
    if (tables.contributions.size() > kMaxTableRows)
        return {TableFault::TooManyRows, TableKind::Contributions, kMaxTableRows};
    for (std::size_t i = 0; i < tables.bands.size(); ++i) {
        const TaxBand& band = tables.bands[i];
        if (!rateInRange(band.rate))
            return {TableFault::RateOutOfRange, TableKind::Bands, i};
        if (band.from < 0)
            return {TableFault::NegativeAmount, TableKind::Bands, i};
        // Starts must rise strictly, since a band sharing the next one's start would never tax
        // anything.
        if (i > 0 && !(band.from > tables.bands[i - 1].from))
            return {TableFault::FromNotRising, TableKind::Bands, i};
    }
    double rates = 0;
    for (std::size_t i = 0; i < tables.contributions.size(); ++i) {
        const Contribution& c = tables.contributions[i];
        if (characterCount(c.name) > kMaxNameLength)
            return {TableFault::NameTooLong, TableKind::Contributions, i};
        if (!rateInRange(c.rate))
            return {TableFault::RateOutOfRange, TableKind::Contributions, i};
        if (c.from < 0 || (c.upTo && *c.upTo < 0))
            return {TableFault::NegativeAmount, TableKind::Contributions, i};
        if (c.upTo && *c.upTo < c.from)
            return {TableFault::UpToBelowFrom, TableKind::Contributions, i};
        if (c.employer && c.beforeTax)
            return {TableFault::EmployerBeforeTax, TableKind::Contributions, i};
        // The employer's rows take nothing from the pay.
        if (!c.employer)
            rates += c.rate;
    }
    double highestBand = 0;
    for (const TaxBand& band : tables.bands)
        highestBand = std::max(highestBand, band.rate);
    // Only the top band counts with the employee rates: a top band of 45% with contributions of
    // 30% and 25% sums to 100 and fails.
    if (highestBand + rates >= 100) {
        // The fault points at the contributions table when it has rows, otherwise at the bands.
        const TableKind kind = tables.contributions.empty() ? TableKind::Bands : TableKind::Contributions;
        return {TableFault::RatesReachHundred, kind, 0};
    }
    return {};
}

Deductions WorkOutDeductions(const TaxTables& tables, double payPerYear, double beforeTax,
                             double flatRate) {
    return workOut(
        tables, payPerYear, beforeTax, flatRate,
        [](Deductions& d, double tax) { d.bandTax.push_back(tax); },
        [](Deductions& d, double amount) { d.contributionAmounts.push_back(amount); });
}

double TotalDeductions(const TaxTables& tables, double payPerYear, double beforeTax, double flatRate) {
    const auto none = [](Deductions&, double) {};
    // Same arithmetic with callbacks that keep nothing, so the result equals
    // WorkOutDeductions(...).total.
    return workOut(tables, payPerYear, beforeTax, flatRate, none, none).total;
}

} // namespace tallimo
