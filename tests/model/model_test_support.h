#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/calculator.h"

namespace tallimo {

// Readable failure messages for 16-bit texts.
inline std::string toUtf8(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += "\\u{";
            const char* hex = "0123456789abcdef";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(c >> shift) & 0xF];
            out += '}';
        }
    }
    return out;
}

// Records what the model reports, in order.
class RecordingObserver : public CalculatorObserver {
public:
    void fieldTextChanged(Field field) override { fields.push_back(field); }
    void check1Changed() override { ++checkChanges; }
    void captionChanged(Caption caption) override { captions.push_back(caption); }

    std::vector<Field> fields;
    std::vector<Caption> captions;
    int checkChanges = 0;
};

// A calculator in its start-up state, with "." and "," as regional symbols.
struct StartedCalculator {
    StartedCalculator() { calc.StartUp(); }
    const std::u16string& operator[](Field f) const { return calc.text(f); }
    Calculator calc;
};

} // namespace tallimo
