#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tallimo {

// A payment on top of the regular pay: a holiday allowance, a bonus,
// Christmas money. Either a percentage of the pay per year or a fixed yearly
// amount.
struct ExtraPayment {
    std::u16string name;
    double value = 0;     // the percentage, or the yearly amount
    bool percent = false; // value is a percentage of the pay per year

    bool operator==(const ExtraPayment&) const = default;
};

// How the pay is paid out: in how many regular payments a year, and which
// extra payments come on top of them.
struct PayTerms {
    double paymentsPerYear = 12;
    std::vector<ExtraPayment> extras;

    // Twelve payments and nothing on top, as every offer was before these
    // terms could be set; a file leaves them out.
    bool usual() const { return paymentsPerYear == 12 && extras.empty(); }
    bool operator==(const PayTerms&) const = default;
};

inline constexpr double kFewestPaymentsPerYear = 1;
inline constexpr double kMostPaymentsPerYear = 24;
// A percentage above this is surely a slip of the keyboard.
inline constexpr double kHighestExtraPercent = 1000;

// What is wrong with the terms, as the first fault found.
enum class PayTermsFault {
    None,
    PaymentsPerYearOutOfRange, // not from 1 to 24
    NegativeExtra,             // an amount or a percentage below 0
    PercentTooHigh,            // a percentage above kHighestExtraPercent
};

struct PayTermsCheck {
    PayTermsFault fault = PayTermsFault::None;
    std::size_t row = 0; // the faulty extra payment

    bool ok() const { return fault == PayTermsFault::None; }
};

PayTermsCheck CheckPayTerms(const PayTerms& terms);

// What an extra payment adds to a year's regular pay, unrounded.
double ExtraAmount(const ExtraPayment& extra, double payPerYear);

} // namespace tallimo
