#pragma once

#include <QString>

#include <vector>

namespace tallimo {

class Calculator;

// One part of the pay per year as the bar shows it.
struct PayPart {
    enum class Kind { Tax, Contribution, Saving, Left, EmployerContribution };
    Kind kind = Kind::Left;
    QString name;
    double amount = 0;
    // What the job costs beside the pay, drawn after the bar rather than in
    // it: a contribution the employer pays.
    bool outsidePay = false;
};

// Where the pay per year goes: the tax of each band (or the flat rate's),
// each contribution the employee pays, the saving and what is left, in that
// order, which is also the order of the bar from the left. A new kind of
// part (an employer's contribution, an extra payment) is one more push_back
// in of(): the picture draws, labels and lists whatever parts there are.
struct PaySplit {
    double pay = 0;
    std::vector<PayPart> parts;

    static PaySplit of(const Calculator& calculator);
};

} // namespace tallimo
