#pragma once

#include <map>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "calculator_invariants.h"
#include "edit_chooser.h"
#include "memory_file_store.h"
#include "model/calculator.h"
#include "settings/settings_commands.h"
#include "support/scripted_dialogs.h"

namespace tallimo {

// Drives a calculator in its start-up state through edits that a chooser
// picks: keys typed and deleted anywhere in any box the user can edit, texts
// pasted, Off Tax clicks, new tax tables, saves and loads of files (the same
// file again, damaged copies, files of any bytes), cancelled commands. After
// each edit it checks what must hold: the invariants of the calculator, and
// for each command the outcome that the file's bytes call for.
class EditSequence {
public:
    EditSequence();

    // Applies one edit; returns what broke, or nothing.
    std::optional<std::string> applyOne(EditChooser& chooser);
    // Loads a file of these bytes and checks the outcome and the invariants.
    std::optional<std::string> loadFile(std::string bytes);

    const Calculator& calculator() const { return calculator_; }

private:
    // What the user sees and the two flags; a command that fails changes none of it.
    struct Visible {
        SettingsRecord record;
        std::u16string title;
        std::u16string taxAmount;
        bool markPending = false;
        bool operator==(const Visible&) const = default;
    };
    Visible visible() const;

    std::optional<std::string> typeCharacter(EditChooser& chooser);
    std::optional<std::string> deleteCharacter(EditChooser& chooser);
    std::optional<std::string> pasteText(EditChooser& chooser);
    std::optional<std::string> setTaxTables(EditChooser& chooser);
    std::optional<std::string> clickOffTax();
    std::optional<std::string> saveThenLoad(EditChooser& chooser);
    std::optional<std::string> loadSavedFile(EditChooser& chooser);
    std::optional<std::string> loadDamagedCopy(EditChooser& chooser);
    std::optional<std::string> loadAnyBytes(EditChooser& chooser);
    std::optional<std::string> loadWrittenRecord(EditChooser& chooser);
    std::optional<std::string> cancelCommand(EditChooser& chooser);

    // Runs the command on a path and checks its outcome against the file.
    std::optional<std::string> save(const std::u16string& path);
    std::optional<std::string> load(const std::u16string& path);
    std::optional<std::string> loadBytes(std::string bytes);

    Calculator calculator_;
    MemoryFileStore files_;
    ScriptedDialogs dialogs_;
    SettingsCommands commands_;
    // The inputs of each file saved, as the file keeps them.
    std::map<std::u16string, KeptInputs> saved_;
};

// Applies the edits that the bytes choose until they run out; returns the
// first thing that broke, or nothing.
std::optional<std::string> RunEditSequence(std::span<const std::uint8_t> bytes);

} // namespace tallimo
