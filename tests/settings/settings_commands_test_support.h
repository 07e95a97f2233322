#pragma once

#include <gtest/gtest.h>

#include "faulty_file_store.h"
#include "model/calculator.h"
#include "settings/settings_commands.h"
#include "settings/settings_format.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/shown_title.h"

namespace tallimo {

// What the user can see of the calculator, plus its two flags.
struct CalculatorSnapshot {
    SettingsRecord record;
    std::u16string title;
    std::u16string label18;
    bool updating = false;
    bool markPending = false;

    static CalculatorSnapshot of(const Calculator& calculator) {
        return {RecordOf(calculator), shownTitle(calculator),
                calculator.taxAmountCaption(), calculator.updating(),
                calculator.markPending()};
    }
    bool operator==(const CalculatorSnapshot&) const = default;
};

// A calculator after start-up with the maker's title, the commands working
// on a temporary folder through a store whose faults a test can switch on.
class SettingsCommandsTest : public ::testing::Test {
protected:
    SettingsCommandsTest() {
        calculator.startUp();
        calculator.setTitleName(u"notice");
    }

    void openFile(std::string_view name) {
        dialogs.openAnswer = folder.path16(name);
        commands.openSettings();
    }

    void saveFile(std::string_view name) {
        dialogs.saveAnswer = folder.path16(name);
        commands.saveSettings();
    }

    Calculator calculator;
    ScriptedDialogs dialogs;
    FaultyFileStore store;
    TempFolder folder;
    SettingsCommands commands{calculator, dialogs, &store};
};

} // namespace tallimo
