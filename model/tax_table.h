#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallimo {

// A band of the income tax: the rate applies to the taxable amount from
// `from` up to the next band's `from`; the last band has no end.
struct TaxBand {
    double from = 0;
    double rate = 0; // percent

    bool operator==(const TaxBand&) const = default;
};

// A social contribution: rate × max(0, min(pay per year, upTo) − from).
struct Contribution {
    std::u16string name;
    double rate = 0; // percent
    double from = 0;
    std::optional<double> upTo; // none: no ceiling
    bool beforeTax = false;     // taken off the salary before the tax is worked out
    // Paid by the employer on top of the pay: never deducted from it.
    bool employer = false;

    bool operator==(const Contribution&) const = default;
};

// What is wrong with the tables, as the first fault found.
// No tax system has more than a few dozen rows; a table far beyond that is
// a damaged file or a slip, and would only make the program slow.
inline constexpr std::size_t kMaxTableRows = 1000;
// Likewise a contribution's name, in characters (code points).
inline constexpr std::size_t kMaxNameLength = 200;

enum class TableFault {
    None,
    RateOutOfRange,    // a rate below 0 or above 100
    NegativeAmount,    // a "from" or an "up to" below 0
    FromNotRising,     // a band's "from" not above the one before it
    UpToBelowFrom,     // a contribution's "up to" below its "from"
    Unreadable,        // a number that cannot be read (found by whoever reads the text)
    RatesReachHundred, // the highest band rate and every contribution rate add up to 100 or more
    TooManyRows,       // more than kMaxTableRows rows; the row is the first one too many
    NameNotStorable,   // a name NameCanBeStored refuses (found by whoever takes the text)
    NameTooLong,       // a contribution's name longer than kMaxNameLength
    EmployerBeforeTax, // a contribution both paid by the employer and taken off before tax
};

enum class TableKind { Bands, Contributions };

struct TableCheck {
    TableFault fault = TableFault::None;
    TableKind table = TableKind::Bands;
    std::size_t row = 0; // the faulty row; for RatesReachHundred none in particular

    bool ok() const { return fault == TableFault::None; }
};

// The tax bands, from the lowest, and the contributions of one situation.
struct TaxTables {
    std::vector<TaxBand> bands;
    std::vector<Contribution> contributions;

    bool empty() const { return bands.empty() && contributions.empty(); }
    bool operator==(const TaxTables&) const = default;
};

// Whether a contribution's name comes back from a settings file as it is:
// every character does but a lone surrogate, which stands for no character,
// and the control characters U+0080 to U+009F, whose codes the file gives to
// other characters. A name is checked when it is typed, so that saving never
// changes it.
bool NameCanBeStored(std::u16string_view name);

// Checks the size of each table, then the rows in order, bands first, then
// the sum of the rates.
TableCheck CheckTables(const TaxTables& tables);

// The deductions of a year's pay under the tables, unrounded.
struct Deductions {
    double taxable = 0;       // the amount the tax is worked out from
    double tax = 0;           // the income tax alone
    double contributions = 0; // every contribution deducted from the pay
    double total = 0;         // the tax and the contributions
    std::vector<double> bandTax;            // the tax in each band
    std::vector<double> contributionAmounts; // each contribution's amount
    // What the employer pays on top of the pay, in the rows so marked.
    double employerContributions = 0;
};

// payPerYear is the full pay per year, extra payments included, which the
// contributions are taken from; beforeTax the salary before tax. Without bands the flat rate taxes
// the salary less the contributions taken off before tax, as a flat rate
// taxes the salary when there are no contributions.
Deductions WorkOutDeductions(const TaxTables& tables, double payPerYear, double beforeTax,
                             double flatRate);

// Only the sum of the deductions, without the lists, for the marginal rate
// and the searches that run it many times.
double TotalDeductions(const TaxTables& tables, double payPerYear, double beforeTax, double flatRate);

} // namespace tallimo
