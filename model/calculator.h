#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/field.h"
#include "model/number_text.h"
#include "model/pay_terms.h"
#include "model/tax_table.h"

namespace tallimo {

// Figures kept beside the fields, set by recalculate and read by it, by
// showPayments and showSavings, and by whoever shows the figures as numbers.
// Never stored in a settings file.
struct StateValues {
    double hoursPerWeek = 0;
    double hoursPerMonth = 0;
    double hoursPerYear = 0;
    double daysPerMonth = 0;
    double daysPerYear = 0;
    double weeksPerYear = 0;
    double netWeeks = 0;
    double payPerHour = 0;
    double payPerDay = 0;
    double payPerWeek = 0;
    double payPerMonth = 0;
    double payPerYear = 0;
    double freeDaysPerYear = 0;
    double savePerWeek = 0;
    double savePerMonth = 0;
    double savePerYear = 0;

    // The working hours and days of the year left after the holidays, as the
    // statistics show them.
    double hoursWorkedPerYear = 0;
    double daysWorkedPerYear = 0;
    // The pay after saving, with its sign, behind its three boxes.
    double afterSavingPerWeek = 0;
    double afterSavingPerMonth = 0;
    double afterSavingPerYear = 0;
    // The annual salary: the pay before tax (less the yearly saving with Off
    // Tax), the tax on it and what is left, behind their boxes.
    double beforeTax = 0;
    double taxAmount = 0;
    double afterTax = 0;
    double afterTaxPerMonth = 0;
    // Under the tax tables: the amount taxed, the tax alone, the
    // contributions, and both together, which taxAmount equals. Without
    // tables the tax is the flat rate's and there are no contributions.
    double taxable = 0;
    double tax = 0;
    double contributions = 0;
    double deductions = 0;
    // The deductions in percent of the salary before tax; none when that
    // salary is 0 or less.
    std::optional<double> effectiveRate;
    // How much of 100 more pay per year goes to deductions.
    double marginalRate = 0;
    // What is left after tax for each hour worked after the holidays; none
    // when no hour is worked.
    std::optional<double> afterTaxPerHourWorked;
    // The periods people are also paid in: every two and four weeks and
    // twice a month. After tax each keeps the year's share of after tax in
    // the pay per year; none when there is no pay per year to share.
    double payPerTwoWeeks = 0;
    double payPerFourWeeks = 0;
    double payTwiceAMonth = 0;
    std::optional<double> afterTaxPerTwoWeeks;
    std::optional<double> afterTaxPerFourWeeks;
    std::optional<double> afterTaxTwiceAMonth;

    // The extra payments on top of the pay per year, and the total pay per
    // year, which the deductions and the salary before tax follow.
    double extraPayments = 0;
    double totalPay = 0;
    // The deductions the pay per year alone would bear; what the extra
    // payments leave after tax is what they add less what they add to the
    // deductions, and the regular pay leaves the rest.
    double deductionsWithoutExtras = 0;
    double afterTaxExtraPayments = 0;
    double afterTaxRegularPay = 0;
    // What one regular payment leaves: an ordinary month's pay after tax.
    double afterTaxPerPayment = 0;
    // The contributions the employer pays on top, and all the job costs.
    double employerContributions = 0;
    double employerCost = 0;
};

// One extra payment's amount in the last recalculation and what it left
// after tax, its share of what the extra payments left.
struct ExtraFigures {
    double amount = 0;
    double afterTax = 0;
};

// Told of every change that the model makes, so that a window can mirror it.
// Each call comes right after the new value is stored, before the field's
// own change handler runs.
class CalculatorObserver {
public:
    virtual ~CalculatorObserver() = default;
    virtual void fieldTextChanged(Field field) = 0;
    virtual void offTaxChanged() = 0;
    virtual void captionChanged(Caption caption) = 0;
    virtual void titleChanged() = 0;
};

// One field's text as a load puts it into the calculator.
struct FieldText {
    Field field;
    std::u16string_view text;
};

// The pay model: the field texts, the state values, the two flags and the
// handlers that keep every figure consistent. Assigning a text to a field
// runs that field's change handler before the assignment returns, so
// handlers nest; Updating is the only guard against re-entry. docs/design.md
// follows an edit and a load from the window through here and back.
class Calculator {
public:
    explicit Calculator(RegionalSymbols symbols = {});

    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    void setObserver(CalculatorObserver* observer) { observer_ = observer; }

    // The start-up sequence's model steps: the after-saving heading, then a
    // recalculation and both columns written while Updating is held, then
    // both flags cleared. The window names the maker's notice in its title
    // afterwards (setTitleName).
    void startUp();

    const std::u16string& text(Field field) const { return texts_[indexOf(field)]; }
    // Stores a text and runs the field's change handler. A text equal to the
    // current one changes nothing and runs nothing. User edits come here too.
    void assign(Field field, std::u16string_view text);

    bool offTax() const { return offTax_; }
    // Changing the value runs offTaxClicked; the same value runs nothing.
    void setOffTax(bool checked);

    // The tax amount beside the rate, in parentheses, as a figure text.
    const std::u16string& taxAmountCaption() const { return taxAmountCaption_; }
    // Whether the start-up sequence has put up the heading over the pay
    // after saving; the window words it.
    bool afterSavingHeadingShown() const { return afterSavingHeadingShown_; }

    // What the window's title names: the maker's notice from start-up, then
    // the settings file last opened or saved; and how many times a
    // recalculation has marked it since it was named. The window words the
    // title from them ("*" for each mark).
    const std::u16string& titleName() const { return titleName_; }
    int titleMarks() const { return titleMarks_; }
    // Names name in the title, without a mark.
    void setTitleName(std::u16string_view name);

    const StateValues& state() const { return state_; }
    // The tax bands and contributions, and what each band and contribution
    // took at the last recalculation.
    const TaxTables& taxTables() const { return taxTables_; }
    const Deductions& deductions() const { return deductions_; }
    // Puts tables in force and recalculates when CheckTables passes them;
    // refuses any other, leaving the tables in force as they were, and
    // gives the check either way.
    TableCheck setTaxTables(TaxTables tables);
    // The payments per year and the extra payments, and each extra's figures.
    const PayTerms& payTerms() const { return payTerms_; }
    const std::vector<ExtraFigures>& extraFigures() const { return extraFigures_; }
    // Takes terms that CheckPayTerms passes and recalculates. The pay per
    // hour stays; the other pay boxes follow it (the month is one payment).
    void setPayTerms(PayTerms terms);
    const RegionalSymbols& symbols() const { return symbols_; }

    // Updating is held while several fields are rewritten; MarkPending makes
    // the next recalculation mark the title. Only the calculator
    // writes them, so that Updating is clear whenever the window waits for
    // the user.
    bool updating() const { return updating_; }
    bool markPending() const { return markPending_; }

    // Holds Updating from its making until its end, however the holder's
    // scope is left (an exception included), and then clears it, as a
    // handler does when it is done.
    class [[nodiscard]] UpdatingHold {
    public:
        explicit UpdatingHold(Calculator& calculator) : calculator_(calculator) {
            calculator_.updating_ = true;
        }
        UpdatingHold(const UpdatingHold&) = delete;
        UpdatingHold& operator=(const UpdatingHold&) = delete;
        ~UpdatingHold() { calculator_.updating_ = false; }

    private:
        Calculator& calculator_;
    };
    // For a command that rewrites several fields, such as opening a file.
    [[nodiscard]] UpdatingHold holdUpdating() { return UpdatingHold(*this); }

    // A load: assigns each text in the order given, each running its change
    // handler as an edit does, then sets Off Tax, then recalculates, because
    // the result texts of a file need not follow from its inputs (a file
    // edited by hand, or Off Tax changed while the load held Updating).
    // Tables that CheckTables refuses are not put in force: the file layer
    // refuses such a file before it comes here.
    void applyLoaded(std::span<const FieldText> texts, bool offTax, const TaxTables& tables = {},
                     const PayTerms& terms = {});
    // After a load or a save: the next recalculation marks the title.
    void markTitleOnNextRecalculation() { markPending_ = true; }

    // The procedures and handlers. The handlers of a column receive the
    // edited box's place in it.
    void recalculate();
    void showPayments();
    void showSavings();
    void workingTimeEdited(int index);
    void payEdited(int index);
    void savingEdited(int index);
    void taxRateEdited();
    void offTaxClicked();

private:
    void setTaxAmountCaption(std::u16string_view text);
    double valueOf(Field field) const;
    // The state values that the pay and the saving column show, in column order.
    std::array<double, 5> payments() const;
    std::array<double, 3> savings() const;
    // Writes the boxes of a column from place `from` on, in column order, each
    // as FigureText of its figure; the box at place `keep` keeps its text.
    void writeColumn(std::span<const Field> column, std::span<const double> figures, int from,
                     int keep);
    void runChangeHandler(Field field);
    // What an edit of a pay or a saving box does: unless Updating is held,
    // the edited figure is turned back into the column's first box, every
    // figure is recalculated, the other column is rewritten, then this one.
    template <std::size_t N, typename BackToFirst>
    void columnChange(int index, const std::array<Field, N>& column,
                      std::array<double, N> (Calculator::*figures)() const,
                      void (Calculator::*showOtherColumn)(), BackToFirst backToFirst);

    RegionalSymbols symbols_;
    CalculatorObserver* observer_ = nullptr;
    std::array<std::u16string, kFieldCount> texts_;
    std::u16string taxAmountCaption_ = u"%";
    bool afterSavingHeadingShown_ = false;
    std::u16string titleName_;
    int titleMarks_ = 0;
    bool offTax_ = false;
    bool updating_ = false;
    bool markPending_ = false;
    StateValues state_;
    TaxTables taxTables_;
    Deductions deductions_;
    PayTerms payTerms_;
    std::vector<ExtraFigures> extraFigures_;
};

} // namespace tallimo
