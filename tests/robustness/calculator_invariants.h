#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/calculator.h"
#include "settings/settings_format.h"

namespace tallimo {

// The agreements that hold whenever a handler or a command has returned:
// Updating is clear, the pay after saving is the pay less the saving of the
// state values, and the salary figures follow from the yearly pay, the
// yearly saving when Off Tax is checked, the tax box and the tax tables. Returns what is
// broken, or nothing.
std::optional<std::string> BrokenInvariant(const Calculator& calculator);

// The inputs that a settings file gives back: the working time, the tax rate,
// Off Tax and the tax tables.
struct KeptInputs {
    std::array<std::u16string, 5> texts;
    bool offTax = false;
    TaxTables taxTables;
    bool operator==(const KeptInputs&) const = default;
};

// The inputs as they stand.
KeptInputs InputsOf(const Calculator& calculator);
// The inputs as a file holds them: each field character as the file's 8-bit
// character set keeps it ("?" for one that it lacks), the tables' names whole.
KeptInputs KeptInFile(const Calculator& calculator);
// The inputs that a record read from a file puts into the calculator.
KeptInputs InputsOf(const SettingsRecord& record);

std::string Describe(const KeptInputs& inputs);

} // namespace tallimo
