#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/calculator.h"

namespace tallimo {

// A figure that a pay per hour is wanted for.
enum class PayTarget : std::uint8_t {
    AfterTaxPerMonth,    // the salary after tax, over twelve months
    AfterTaxPerYear,     // the salary after tax
    BeforeTaxPerYear,    // the salary before tax (less the yearly saving with Off Tax)
    AfterSavingPerMonth, // the monthly pay after saving
    AfterTaxPerPayment,  // what one regular payment leaves after tax
};

// That figure as the calculator keeps it.
double TargetFigure(const StateValues& state, PayTarget target);

// The highest pay per hour the search tries, in cents: the highest whose
// text still holds its cents (15 digits). Above it a rate's cents are lost,
// and the sums of a year are so large that their rounding alone gives
// figures such as a pay after a tax of 100 %.
inline constexpr std::int64_t kHighestRateCents = 999'999'999'999'999;

// The smallest pay per hour in whole cents, from 0 up, whose target figure
// is at least amount when it is typed into the hourly box of a calculator in
// the situation's working time, saving, Off Tax, tax rate, tax tables and
// pay terms.
// The situation itself is left as it is: the rates are tried in a calculator
// of their own.
// Nothing when no rate up to kHighestRateCents reaches the amount, or when
// the figure of the rate that would is beyond the range of a number.
std::optional<std::int64_t> FindNeededPay(const Calculator& situation, PayTarget target, double amount);

// The smallest pay per hour in whole cents that leaves a situation at least
// as much after tax per year as the first situation of a comparison leaves:
// the break-even rate of one offer against another. Nothing as above.
std::optional<std::int64_t> FindMatchingPay(const Calculator& first, const Calculator& situation);

// The text typed into the hourly box for a rate in cents, as the program
// writes a pay figure ("23.41", ".05").
std::u16string RateText(std::int64_t cents);

} // namespace tallimo
