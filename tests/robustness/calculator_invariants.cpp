#include "calculator_invariants.h"

#include "settings/windows_1252.h"
#include "support/printable.h"

namespace tallimo {
namespace {

constexpr std::array<Field, 5> kKeptFields = {Field::wInp0, Field::wInp1, Field::wInp2,
                                              Field::wInp3, Field::Text2};

std::string mismatch(std::string_view what, std::u16string_view shown, std::u16string_view expected) {
    return std::string(what) + " shows " + Printable(shown) + " where the figures give " +
           Printable(expected);
}

std::u16string asFileKeepsIt(std::u16string_view text) {
    std::u16string kept;
    kept.reserve(text.size());
    for (const char16_t c : text) {
        kept += Windows1252CharOf(Windows1252CodeOf(c));
    }
    return kept;
}

} // namespace

std::optional<std::string> BrokenInvariant(const Calculator& calculator) {
    if (calculator.updating() != 0) {
        return "Updating is " + std::to_string(calculator.updating()) + " after the handler";
    }
    const StateValues& s = calculator.state();
    const double afterSaving[3] = {s.PayPerWeek - s.SavePerWeek, s.PayPerMonth - s.SavePerMonth,
                                   s.PayPerYear - s.SavePerYear};
    for (int i = 0; i < 3; ++i) {
        const std::u16string expected = u" " + StrO(afterSaving[i]);
        if (calculator.text(vPayS(i)) != expected) {
            return mismatch("vPayS(" + std::to_string(i) + ")", calculator.text(vPayS(i)), expected);
        }
    }
    // With Off Tax the yearly saving comes off the pay before tax.
    const double taxable = calculator.check1() != 0 ? s.PayPerYear - s.SavePerYear : s.PayPerYear;
    const double tax = taxable / 100 * ValueOf(calculator.text(Field::Text2));
    const RegionalSymbols& symbols = calculator.symbols();
    const std::u16string beforeTax = FormatPattern(taxable, kPatternGrouped, symbols);
    if (calculator.text(Field::TextBT) != beforeTax) {
        return mismatch("TextBT", calculator.text(Field::TextBT), beforeTax);
    }
    const std::u16string afterTax = u" " + FormatPattern(taxable - tax, kPatternGrouped, symbols);
    if (calculator.text(Field::TextAT) != afterTax) {
        return mismatch("TextAT", calculator.text(Field::TextAT), afterTax);
    }
    const std::u16string taxAmount = u"(" + FormatPattern(tax, kPatternGrouped, symbols) + u")";
    if (calculator.caption(Caption::Label18) != taxAmount) {
        return mismatch("Label18", calculator.caption(Caption::Label18), taxAmount);
    }
    return std::nullopt;
}

KeptInputs InputsOf(const Calculator& calculator) {
    KeptInputs inputs;
    for (std::size_t i = 0; i < kKeptFields.size(); ++i) {
        inputs.texts[i] = calculator.text(kKeptFields[i]);
    }
    inputs.check1 = calculator.check1();
    return inputs;
}

KeptInputs KeptInFile(const Calculator& calculator) {
    KeptInputs inputs = InputsOf(calculator);
    for (std::u16string& text : inputs.texts) {
        text = asFileKeepsIt(text);
    }
    inputs.check1 = inputs.check1 != 0 ? 1 : 0;
    return inputs;
}

KeptInputs InputsOf(const SettingsRecord& record) {
    KeptInputs inputs;
    for (std::size_t i = 0; i < kKeptFields.size(); ++i) {
        inputs.texts[i] = record.texts[indexOf(kKeptFields[i])];
    }
    inputs.check1 = record.check1;
    return inputs;
}

std::string Describe(const KeptInputs& inputs) {
    std::string out;
    for (const std::u16string& text : inputs.texts) {
        out += Printable(text) + " ";
    }
    return out + "Check1 " + std::to_string(inputs.check1);
}

} // namespace tallimo
