/*
 * Checks, after a handler or command has returned, that a calculator's shown texts and kept
 * numbers agree with figures worked out again from its state values, its tax box and its tax
 * tables, and gathers the inputs a settings file gives back so that a save and a load can be
 * compared. BrokenInvariant recomputes each figure on its own and stops at the first mismatch with
 * a readable message. Both InputsOf overloads fill the same five texts in the same order, so their
 * results compare with ==. KeptInFile first maps the characters as the file does, so that it
 * matches what a load can return.
 */
#include "calculator_invariants.h"

#include <cmath>
#include <utility>

#include "settings/windows_1252.h"
#include "support/printable.h"

namespace tallimo {
namespace {

// This order fixes the order of KeptInputs::texts for every function that fills it, and both
// InputsOf overloads index by it.
constexpr std::array<Field, 5> kKeptFields = {Field::HoursPerDay, Field::DaysPerWeek,
                                              Field::WeeksPerYear, Field::HolidaysPerYear,
                                              Field::TaxRate};

std::string mismatch(std::string_view what, std::u16string_view shown, std::u16string_view expected) {
    return std::string(what) + " shows " + Printable(shown) + " where the figures give " +
           Printable(expected);
}

// Each character goes to its 8-bit code and back. A character inside the set comes back unchanged,
// and one outside it comes back as whatever the code it was given maps to.
std::u16string asFileKeepsIt(std::u16string_view text) {
    std::u16string kept;
    kept.reserve(text.size());
    for (const char16_t c : text) {
        kept += Windows1252CharOf(Windows1252CodeOf(c));
    }
    return kept;
}

// A name in the tables keeps every character but a lone surrogate and the
// controls U+0080 to U+009F, which go as a field's text goes.
std::u16string asTablesKeepIt(std::u16string_view name) {
    // The UTF-16 high and low surrogate ranges, used to tell a proper pair from a lone half.
    const auto high = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto low = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    std::u16string kept;
    kept.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i];
        // A well-formed pair is kept whole, and the index skips its low half so that the half is
        // not looked at again.
        if (high(c) && i + 1 < name.size() && low(name[i + 1])) {
            kept += c;
            kept += name[++i];
        } else if (high(c) || low(c) || (c >= 0x80 && c <= 0x9F)) {
            // Lone surrogates and U+0080 to U+009F go one at a time through the same mapping as
            // field text.
            kept += asFileKeepsIt(std::u16string_view(&name[i], 1));
        } else {
            kept += c;
        }
    }
    return kept;
}

} // namespace

std::optional<std::string> BrokenInvariant(const Calculator& calculator) {
    if (calculator.updating()) {
        return "Updating is still held after the handler";
    }
    const StateValues& s = calculator.state();
    // Index 0 to 2 is week, month and year, the same order that afterSavingField(i) uses.
    const double afterSaving[3] = {s.payPerWeek - s.savePerWeek, s.payPerMonth - s.savePerMonth,
                                   s.payPerYear - s.savePerYear};
    for (int i = 0; i < 3; ++i) {
        // The shown text starts with a space before the figure. The comparison is exact, so any
        // change in formatting counts as a mismatch.
        const std::u16string expected = u" " + FigureText(afterSaving[i]);
        if (calculator.text(afterSavingField(i)) != expected) {
            return mismatch("pay after saving " + std::to_string(i),
                            calculator.text(afterSavingField(i)), expected);
        }
    }
    // With Off Tax the yearly saving comes off the pay before tax. The amount
    // beside the rate is the tax and the contributions of the tables, or the
    // flat rate's tax without them.
    const double taxable = calculator.offTax() ? s.payPerYear - s.savePerYear : s.payPerYear;
    // The rate is read back from the tax box's text, not from a state value, so a box holding text
    // that is not a number is checked as the calculator reads it.
    const double tax =
        TotalDeductions(calculator.taxTables(), s.payPerYear, taxable, ValueOf(calculator.text(Field::TaxRate)));
    const RegionalSymbols& symbols = calculator.symbols();
    // Unlike the after-tax text below, the before-tax text has no leading space.
    const std::u16string beforeTax = FormatPattern(taxable, kPatternGrouped, symbols);
    if (calculator.text(Field::BeforeTax) != beforeTax) {
        return mismatch("the salary before tax", calculator.text(Field::BeforeTax), beforeTax);
    }
    const std::u16string afterTax = u" " + FormatPattern(taxable - tax, kPatternGrouped, symbols);
    if (calculator.text(Field::AfterTax) != afterTax) {
        return mismatch("the salary after tax", calculator.text(Field::AfterTax), afterTax);
    }
    const std::u16string taxAmount = u"(" + FormatPattern(tax, kPatternGrouped, symbols) + u")";
    if (calculator.taxAmountCaption() != taxAmount) {
        return mismatch("the tax amount", calculator.taxAmountCaption(), taxAmount);
    }
    // The figures kept as numbers are the very numbers the texts are written from.
    const std::pair<const char*, std::pair<double, double>> kept[] = {
        {"after saving per week", {s.afterSavingPerWeek, afterSaving[0]}},
        {"after saving per month", {s.afterSavingPerMonth, afterSaving[1]}},
        {"after saving per year", {s.afterSavingPerYear, afterSaving[2]}},
        {"before tax", {s.beforeTax, taxable}},
        {"tax amount", {s.taxAmount, tax}},
        {"after tax", {s.afterTax, taxable - tax}},
        {"after tax per month", {s.afterTaxPerMonth, (taxable - tax) / 12}},
    };
    // NaN never equals NaN, so two NaN results are treated as agreeing. Any other difference, even
    // in the last bit, fails.
    for (const auto& [what, figures] : kept) {
        const bool same = figures.first == figures.second ||
                          (std::isnan(figures.first) && std::isnan(figures.second));
        if (!same) {
            return std::string("the number kept for ") + what + " is " + Printable(FigureText(figures.first)) +
                   " where the figures give " + Printable(FigureText(figures.second));
        }
    }
    // A per-hour figure must be present exactly when the hours worked per year are above zero.
    // With zero or negative hours it must be absent.
    if (s.afterTaxPerHourWorked.has_value() != (s.hoursWorkedPerYear > 0)) {
        return "an after-tax figure per hour worked is kept without hours worked, or none with them";
    }
    return std::nullopt;
}

KeptInputs InputsOf(const Calculator& calculator) {
    KeptInputs inputs;
    for (std::size_t i = 0; i < kKeptFields.size(); ++i) {
        inputs.texts[i] = calculator.text(kKeptFields[i]);
    }
    inputs.offTax = calculator.offTax();
    inputs.taxTables = calculator.taxTables();
    return inputs;
}

// Field texts go through the 8-bit mapping, while contribution names only lose lone surrogates and
// C1 controls, as asTablesKeepIt does.
KeptInputs KeptInFile(const Calculator& calculator) {
    KeptInputs inputs = InputsOf(calculator);
    for (std::u16string& text : inputs.texts) {
        text = asFileKeepsIt(text);
    }
    for (Contribution& contribution : inputs.taxTables.contributions) {
        contribution.name = asTablesKeepIt(contribution.name);
    }
    return inputs;
}

KeptInputs InputsOf(const SettingsRecord& record) {
    KeptInputs inputs;
    for (std::size_t i = 0; i < kKeptFields.size(); ++i) {
        inputs.texts[i] = record.texts[indexOf(kKeptFields[i])];
    }
    inputs.offTax = record.offTax;
    inputs.taxTables = record.taxTables;
    return inputs;
}

std::string Describe(const KeptInputs& inputs) {
    std::string out;
    for (const std::u16string& text : inputs.texts) {
        out += Printable(text) + " ";
    }
    return out + "Off Tax " + (inputs.offTax ? "checked" : "clear") + ", " +
           std::to_string(inputs.taxTables.bands.size()) + " bands, " +
           std::to_string(inputs.taxTables.contributions.size()) + " contributions";
}

} // namespace tallimo
