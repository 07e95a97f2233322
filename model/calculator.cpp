#include "model/calculator.h"

#include <cstring>
#include <utility>

namespace tallimo {

namespace {

double R(double x) { return RoundTo(x, 2); }

// The working-time divisors of the back-calculations are raised to 1 when
// they are 1 or less.
double atLeastOne(double x) { return x <= 1 ? 1 : x; }

// Equality of two texts by their bytes, in one comparison of memory: the
// statistics text, hundreds of characters long, is compared at every run.
bool sameText(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

constexpr std::u16string_view kLineEnd = u"\r\n";

} // namespace

Calculator::Calculator(RegionalSymbols symbols) : symbols_(std::move(symbols)) {
    for (const FieldFacts& facts : kFieldFacts)
        texts_[indexOf(facts.field)] = facts.initialText;
}

void Calculator::startUp() {
    if (!afterSavingHeadingShown_) {
        afterSavingHeadingShown_ = true;
        if (observer_)
            observer_->captionChanged(Caption::AfterSavingHeading);
    }
    updating_ = true;
    recalculate();
    showPayments();
    showSavings();
    updating_ = false;
    markPending_ = false;
}

void Calculator::assign(Field field, std::u16string_view text) {
    std::u16string& slot = texts_[indexOf(field)];
    if (sameText(slot, text))
        return;
    slot.assign(text);
    if (observer_)
        observer_->fieldTextChanged(field);
    runChangeHandler(field);
}

void Calculator::applyLoaded(std::span<const FieldText> texts, bool offTax, const TaxTables& tables,
                             const PayTerms& terms) {
    // The tables and terms come first, so that every recalculation of the
    // load uses them.
    if (CheckTables(tables).ok())
        taxTables_ = tables;
    payTerms_ = terms;
    for (const FieldText& loaded : texts)
        assign(loaded.field, loaded.text);
    setOffTax(offTax);
    recalculate();
}

TableCheck Calculator::setTaxTables(TaxTables tables) {
    const TableCheck check = CheckTables(tables);
    if (check.ok()) {
        taxTables_ = std::move(tables);
        recalculate();
    }
    return check;
}

void Calculator::setPayTerms(PayTerms terms) {
    payTerms_ = std::move(terms);
    // The hourly box keeps its text; the others, the month among them, follow.
    const bool wasUpdating = updating_;
    updating_ = true;
    recalculate();
    writeColumn(kPaymentFields, payments(), 1, -1);
    updating_ = wasUpdating;
}

void Calculator::setOffTax(bool checked) {
    if (checked == offTax_)
        return;
    offTax_ = checked;
    if (observer_)
        observer_->offTaxChanged();
    offTaxClicked();
}

void Calculator::setTaxAmountCaption(std::u16string_view text) {
    if (taxAmountCaption_ == text)
        return;
    taxAmountCaption_.assign(text);
    if (observer_)
        observer_->captionChanged(Caption::TaxAmount);
}

void Calculator::setTitleName(std::u16string_view name) {
    if (titleName_ == name && titleMarks_ == 0)
        return;
    titleName_.assign(name);
    titleMarks_ = 0;
    if (observer_)
        observer_->titleChanged();
}

double Calculator::valueOf(Field field) const { return ValueOf(text(field)); }

void Calculator::runChangeHandler(Field field) {
    const FieldFacts& facts = factsOf(field);
    switch (facts.group) {
    case FieldGroup::WorkingTime: workingTimeEdited(facts.index); break;
    case FieldGroup::Pay: payEdited(facts.index); break;
    case FieldGroup::Saving: savingEdited(facts.index); break;
    case FieldGroup::PayAfterSaving: break;
    case FieldGroup::Single:
        if (field == Field::TaxRate)
            taxRateEdited();
        break;
    }
}

void Calculator::recalculate() {
    // Every input is read once; no field that is read is written during a run.
    const double hoursPerDay = valueOf(Field::HoursPerDay);
    const double daysPerWeek = valueOf(Field::DaysPerWeek);
    const double weeks = valueOf(Field::WeeksPerYear);
    const double holidayDays = valueOf(Field::HolidaysPerYear);
    StateValues& s = state_;

    // First pass: the working time net of the holiday, for the statistics.
    double HolidayWeeks = 0;
    double ClampedDaysPerWeek = daysPerWeek;
    if (ClampedDaysPerWeek <= 1)
        ClampedDaysPerWeek = 1;
    if (holidayDays >= 1)
        HolidayWeeks = holidayDays / ClampedDaysPerWeek;
    s.hoursPerWeek = R(hoursPerDay * daysPerWeek);
    s.weeksPerYear = weeks - HolidayWeeks;
    s.hoursPerYear = R(s.hoursPerWeek * s.weeksPerYear);
    s.daysPerYear = R(daysPerWeek * s.weeksPerYear);
    s.hoursPerMonth = R((s.hoursPerWeek * s.weeksPerYear) / 12);
    s.daysPerMonth = R(s.daysPerYear / 12);
    s.netWeeks = weeks - HolidayWeeks;
    s.freeDaysPerYear = R((weeks * 7) - (s.netWeeks * daysPerWeek));
    s.hoursWorkedPerYear = s.hoursPerYear;
    s.daysWorkedPerYear = s.daysPerYear;

    // The statistics text: twelve lines and one empty line after the sixth.
    std::u16string StatText;
    StatText.reserve(420);
    auto line = [&](std::u16string_view label, double value) {
        StatText += label;
        StatText += FormatPattern(value, kPatternZeros, symbols_);
        StatText += u' ';
        StatText += kLineEnd;
    };
    line(u"Working HOURS per week: ", s.hoursPerWeek);
    line(u"Working HOURS per month: ", s.hoursPerMonth);
    line(u"Working HOURS per year: ", s.hoursPerYear);
    line(u"Working DAYS per month: ", s.daysPerMonth);
    line(u"Working DAYS per year: ", s.daysPerYear);
    line(u"Working WEEKS per year: ", s.weeksPerYear);
    StatText += kLineEnd;
    line(u"Free HOURS per day: ", 24 - hoursPerDay);
    line(u"Free HOURS per week: ", 364.0 / 52 * 24 - s.hoursPerWeek);
    const double NetWorkDays = daysPerWeek * weeks - holidayDays;
    double FreeDaysPerWeek = 0;
    if (weeks >= 1)
        FreeDaysPerWeek = 7 - NetWorkDays / weeks;
    double WeeksDivisor = weeks;
    if (WeeksDivisor <= 0)
        WeeksDivisor = 1;
    const double HolidaysPerMonth = holidayDays / (WeeksDivisor / (52.0 / 12));
    line(u"Free DAYS per week: ", FreeDaysPerWeek);
    line(u"Free DAYS per month: ", s.freeDaysPerYear / 12);
    line(u"Free DAYS per year: ", s.freeDaysPerYear);
    line(u"Holidays per month: ", HolidaysPerMonth);
    assign(Field::Statistics, StatText);

    // Second pass: the gross working weeks, for pay and saving.
    s.hoursPerWeek = R(hoursPerDay * daysPerWeek);
    s.weeksPerYear = weeks;
    s.hoursPerYear = R(s.hoursPerWeek * s.weeksPerYear);
    s.daysPerYear = R(daysPerWeek * s.weeksPerYear);
    s.hoursPerMonth = R((s.hoursPerWeek * s.weeksPerYear) / 12);
    s.daysPerMonth = R(s.daysPerYear / 12);

    // Pay and saving.
    s.payPerHour = valueOf(Field::PayPerHour);
    s.payPerDay = R(s.payPerHour * hoursPerDay);
    s.payPerWeek = R(daysPerWeek * s.payPerDay);
    s.payPerYear = R(s.payPerWeek * s.weeksPerYear);
    // The pay per month is one regular payment.
    s.payPerMonth = R(s.payPerYear / payTerms_.paymentsPerYear);
    s.savePerWeek = R(valueOf(Field::SavingPerWeek));
    s.savePerMonth = R(s.savePerWeek * (s.weeksPerYear / 12));
    s.savePerYear = R(s.savePerWeek * s.weeksPerYear);
    s.afterSavingPerWeek = s.payPerWeek - s.savePerWeek;
    s.afterSavingPerMonth = s.payPerMonth - s.savePerMonth;
    s.afterSavingPerYear = s.payPerYear - s.savePerYear;
    assign(Field::PayPerWeekAfterSaving, u" " + FigureText(s.afterSavingPerWeek));
    assign(Field::PayPerMonthAfterSaving, u" " + FigureText(s.afterSavingPerMonth));
    assign(Field::PayPerYearAfterSaving, u" " + FigureText(s.afterSavingPerYear));

    // The extra payments come on top of the pay per year.
    const std::vector<ExtraPayment>& extras = payTerms_.extras;
    extraFigures_.resize(extras.size());
    s.extraPayments = 0;
    for (std::size_t i = 0; i < extras.size(); ++i) {
        extraFigures_[i].amount = ExtraAmount(extras[i], s.payPerYear);
        s.extraPayments += extraFigures_[i].amount;
    }
    s.totalPay = extras.empty() ? s.payPerYear : s.payPerYear + s.extraPayments;

    // Annual salary and tax, from the total pay. With Off Tax the yearly
    // saving of this run comes off the taxable pay; PayPerYear itself stays
    // the full yearly pay.
    s.beforeTax = offTax_ ? s.totalPay - s.savePerYear : s.totalPay;
    assign(Field::BeforeTax, FormatPattern(s.beforeTax, kPatternGrouped, symbols_));
    const double TaxRate = valueOf(Field::TaxRate);
    deductions_ = WorkOutDeductions(taxTables_, s.totalPay, s.beforeTax, TaxRate);
    s.taxable = deductions_.taxable;
    s.tax = deductions_.tax;
    s.contributions = deductions_.contributions;
    s.deductions = deductions_.total;
    s.taxAmount = deductions_.total;
    s.effectiveRate = std::nullopt;
    if (s.beforeTax > 0)
        s.effectiveRate = s.deductions / s.beforeTax * 100;
    s.marginalRate =
        TotalDeductions(taxTables_, s.totalPay + 100, s.beforeTax + 100, TaxRate) - s.deductions;
    s.afterTax = s.beforeTax - s.taxAmount;
    assign(Field::AfterTax, u" " + FormatPattern(s.afterTax, kPatternGrouped, symbols_));
    setTaxAmountCaption(u"(" + FormatPattern(s.taxAmount, kPatternGrouped, symbols_) + u")");
    s.afterTaxPerMonth = s.afterTax / 12;
    s.afterTaxPerHourWorked = std::nullopt;
    if (s.hoursWorkedPerYear > 0)
        s.afterTaxPerHourWorked = s.afterTax / s.hoursWorkedPerYear;
    s.payPerTwoWeeks = 2 * s.payPerWeek;
    s.payPerFourWeeks = 4 * s.payPerWeek;
    // Twice a calendar month, whatever the payments per year.
    s.payTwiceAMonth = R(s.payPerYear / 12) / 2;
    s.afterTaxPerTwoWeeks = s.afterTaxPerFourWeeks = s.afterTaxTwiceAMonth = std::nullopt;
    if (s.totalPay != 0) {
        const double share = s.afterTax / s.totalPay;
        s.afterTaxPerTwoWeeks = s.payPerTwoWeeks * share;
        s.afterTaxPerFourWeeks = s.payPerFourWeeks * share;
        s.afterTaxTwiceAMonth = s.payTwiceAMonth * share;
    }

    // What the extra payments leave is what they add less what they add to
    // the deductions; each extra its share of that. The regular pay leaves
    // the rest, spread over its payments.
    s.deductionsWithoutExtras = s.deductions;
    if (!extras.empty()) {
        const double regularBeforeTax = offTax_ ? s.payPerYear - s.savePerYear : s.payPerYear;
        s.deductionsWithoutExtras = TotalDeductions(taxTables_, s.payPerYear, regularBeforeTax, TaxRate);
    }
    s.afterTaxExtraPayments = s.extraPayments - (s.deductions - s.deductionsWithoutExtras);
    s.afterTaxRegularPay = s.afterTax - s.afterTaxExtraPayments;
    s.afterTaxPerPayment = s.afterTaxRegularPay / payTerms_.paymentsPerYear;
    for (ExtraFigures& extra : extraFigures_)
        extra.afterTax =
            s.extraPayments > 0 ? s.afterTaxExtraPayments * (extra.amount / s.extraPayments) : 0;
    s.employerContributions = deductions_.employerContributions;
    s.employerCost = s.totalPay + s.employerContributions;

    // The first run after a load or save marks the title.
    if (markPending_) {
        ++titleMarks_;
        if (observer_)
            observer_->titleChanged();
    }
    markPending_ = false;
}

std::array<double, 5> Calculator::payments() const {
    return {state_.payPerHour, state_.payPerDay, state_.payPerWeek, state_.payPerMonth,
            state_.payPerYear};
}

std::array<double, 3> Calculator::savings() const {
    return {state_.savePerWeek, state_.savePerMonth, state_.savePerYear};
}

void Calculator::writeColumn(std::span<const Field> column, std::span<const double> figures, int from,
                             int keep) {
    for (int i = from; i < static_cast<int>(column.size()); ++i)
        if (i != keep)
            assign(column[static_cast<std::size_t>(i)],
                   FigureText(figures[static_cast<std::size_t>(i)]));
}

void Calculator::showPayments() { writeColumn(kPaymentFields, payments(), 0, -1); }

void Calculator::showSavings() { writeColumn(kSavingFields, savings(), 0, -1); }

void Calculator::workingTimeEdited(int /*index*/) {
    // Every working-time box does the same. This handler neither tests nor
    // restores Updating: when it refreshes the columns it leaves the flag
    // clear, which lets the later assignments of a settings load run in full.
    recalculate();
    const double hoursPerDay = valueOf(Field::HoursPerDay);
    const double daysPerWeek = valueOf(Field::DaysPerWeek);
    if (hoursPerDay >= 1 && daysPerWeek >= 1) {
        updating_ = true;
        showPayments();
        showSavings();
        updating_ = false;
    }
}

template <std::size_t N, typename BackToFirst>
void Calculator::columnChange(int index, const std::array<Field, N>& column,
                              std::array<double, N> (Calculator::*figures)() const,
                              void (Calculator::*showOtherColumn)(), BackToFirst backToFirst) {
    if (updating_)
        return;
    if (index < 0 || index >= static_cast<int>(N))
        return;
    updating_ = true;
    if (index != 0)
        assign(column[0], FigureText(backToFirst()));
    recalculate();
    (this->*showOtherColumn)();
    // The column's other boxes but the first; the edited box keeps the text
    // the user typed.
    writeColumn(column, (this->*figures)(), 1, index);
    updating_ = false;
}

void Calculator::payEdited(int index) {
    // Turn the edited figure back into an hourly rate.
    columnChange(index, kPaymentFields, &Calculator::payments, &Calculator::showSavings, [&] {
        const double hours = atLeastOne(valueOf(Field::HoursPerDay));
        double days = 1;
        double weeks = 1;
        if (index >= 2)
            days = atLeastOne(valueOf(Field::DaysPerWeek));
        if (index >= 3) {
            weeks = valueOf(Field::WeeksPerYear);
            if (weeks <= 1) {
                // One week a year or less: a day a week as well.
                weeks = 1;
                days = 1;
            }
        }
        const double figure = valueOf(payField(index));
        switch (index) {
        case 1: return RoundTo(figure / hours, 2);
        case 2: return RoundTo(figure / days / hours, 2);
        // The month is one regular payment of the year's.
        case 3: return RoundTo(figure / (weeks / payTerms_.paymentsPerYear) / days / hours, 2);
        default: return RoundTo(figure / 12 / (weeks * hours / 12) / days, 2);
        }
    });
}

void Calculator::savingEdited(int index) {
    // Turn the edited figure back into a weekly saving.
    columnChange(index, kSavingFields, &Calculator::savings, &Calculator::showPayments, [&] {
        const double weeks = atLeastOne(valueOf(Field::WeeksPerYear));
        const double figure = valueOf(savingField(index));
        if (index == 1)
            return RoundTo(figure / (weeks / 12), 2);
        // The yearly saving counts in whole units.
        const double yearly = RoundTo(figure, 0);
        return RoundTo(yearly / 12 / (weeks / 12), 2);
    });
}

void Calculator::taxRateEdited() { recalculate(); }

void Calculator::offTaxClicked() {
    if (updating_)
        return;
    updating_ = true;
    recalculate();
    showSavings();
    updating_ = false;
}

} // namespace tallimo
