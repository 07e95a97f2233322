#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/calculator.h"

namespace tallimo {

// Records what the model reports, in order.
class RecordingObserver : public CalculatorObserver {
public:
    void fieldTextChanged(Field field) override { fields.push_back(field); }
    void offTaxChanged() override { ++checkChanges; }
    void captionChanged(Caption caption) override { captions.push_back(caption); }
    void titleChanged() override { ++titleChanges; }

    std::vector<Field> fields;
    std::vector<Caption> captions;
    int checkChanges = 0;
    int titleChanges = 0;
};

// A calculator in its start-up state, with "." and "," as regional symbols.
struct StartedCalculator {
    StartedCalculator() { calc.startUp(); }
    const std::u16string& operator[](Field f) const { return calc.text(f); }
    Calculator calc;
};

} // namespace tallimo
