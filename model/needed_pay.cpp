#include "model/needed_pay.h"

#include <algorithm>
#include <cmath>

namespace tallimo {
namespace {

// A calculator in the situation of another, in which rates are typed into
// the hourly box one after another.
class Trial {
public:
    Trial(const Calculator& situation, PayTarget target)
        : calculator_(situation.symbols()), target_(target) {
        calculator_.startUp();
        // Every figure follows from the working time, the hourly pay, the
        // weekly saving, the tax rate, the tax tables, the pay terms and Off
        // Tax; the hourly pay is what the trial types.
        for (const Field field : kWorkingTimeFields)
            calculator_.assign(field, situation.text(field));
        calculator_.assign(Field::SavingPerWeek, situation.text(Field::SavingPerWeek));
        calculator_.assign(Field::TaxRate, situation.text(Field::TaxRate));
        calculator_.setTaxTables(situation.taxTables());
        calculator_.setPayTerms(situation.payTerms());
        calculator_.setOffTax(situation.offTax());
    }

    double figureAt(std::int64_t cents) {
        calculator_.assign(Field::PayPerHour, RateText(cents));
        return TargetFigure(calculator_.state(), target_);
    }

private:
    Calculator calculator_;
    PayTarget target_;
};

} // namespace

double TargetFigure(const StateValues& state, PayTarget target) {
    switch (target) {
    case PayTarget::AfterTaxPerMonth: return state.afterTaxPerMonth;
    case PayTarget::AfterTaxPerYear: return state.afterTax;
    case PayTarget::BeforeTaxPerYear: return state.beforeTax;
    case PayTarget::AfterSavingPerMonth: return state.afterSavingPerMonth;
    case PayTarget::AfterTaxPerPayment: return state.afterTaxPerPayment;
    }
    return state.afterTaxPerMonth;
}

std::u16string RateText(std::int64_t cents) {
    // Below kHighestRateCents the double nearest to the rate has it as its
    // 15-digit text.
    return FigureText(static_cast<double>(cents) / 100);
}

std::optional<std::int64_t> FindNeededPay(const Calculator& situation, PayTarget target, double amount) {
    Trial trial(situation, target);
    // An overflowing figure counts as above every amount, so that the search
    // ends below it; the rate found must then give a figure.
    const auto reaches = [&](std::int64_t cents) { return !(trial.figureAt(cents) < amount); };

    std::int64_t found = 0;
    if (!reaches(0)) {
        // low never reaches, high does: double high until it does, then halve
        // the gap until one cent is left.
        std::int64_t low = 0;
        std::int64_t high = 1;
        while (!reaches(high)) {
            if (high == kHighestRateCents)
                return std::nullopt;
            low = high;
            high = std::min(high * 2, kHighestRateCents);
        }
        while (high - low > 1) {
            const std::int64_t middle = low + (high - low) / 2;
            (reaches(middle) ? high : low) = middle;
        }
        found = high;
    }
    const double figure = trial.figureAt(found);
    if (!std::isfinite(figure) || figure < amount)
        return std::nullopt;
    return found;
}

std::optional<std::int64_t> FindMatchingPay(const Calculator& first, const Calculator& situation) {
    return FindNeededPay(situation, PayTarget::AfterTaxPerYear, first.state().afterTax);
}

} // namespace tallimo
