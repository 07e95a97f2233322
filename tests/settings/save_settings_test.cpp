/*
 * Tests the save command of SettingsCommands on a temporary folder. A cancelled or empty answer
 * does nothing. A save writes the calculator's bytes to the path exactly as given, shows the name
 * in the title and sets the mark. A failed save, forced through the store's fault switches or
 * through the file system, shows the reason and leaves the old file and the calculator unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "settings_commands_test_support.h"
#include "settings_test_support.h"
#include "support/shown_title.h"

namespace tallimo {
namespace {

namespace fs = std::filesystem;

// Bytes that a failed save must leave untouched. They need not be a valid settings file, as only
// bytes are compared.
constexpr std::string_view kOld = "old settings\r\n";

TEST_F(SettingsCommandsTest, CancelledOrEmptySaveIsSilent) {
    // No answer stands for a cancelled dialog, an empty one for an empty name. Neither may show a
    // message or change the calculator.
    for (const std::optional<std::u16string>& answer :
         {std::optional<std::u16string>(), std::optional<std::u16string>(u"")}) {
        const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);
        dialogs.saveAnswer = answer;
        commands.saveSettings();
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
    }
    EXPECT_EQ(dialogs.saveAsked, 2);
    // Not even a temporary file is left behind.
    EXPECT_EQ(folder.entryCount(), 0);
}

TEST_F(SettingsCommandsTest, SaveWritesTheFieldsAndNamesTheFileInTheTitle) {
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);
    saveFile("pay.tlm");

    EXPECT_TRUE(dialogs.messages.empty());
    // A calculator just started writes the same bytes as the start-up fixture.
    EXPECT_EQ(folder.read("pay.tlm"), startUpFixture());
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - pay.tlm");
    EXPECT_TRUE(calculator.markPending());
    EXPECT_EQ(RecordOf(calculator), before.record);
    EXPECT_FALSE(calculator.updating());
}

TEST_F(SettingsCommandsTest, SaveReplacesAnExistingFile) {
    folder.write("pay.tlm", kOld);
    calculator.assign(Field::TaxRate, u"25");
    saveFile("pay.tlm");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(folder.read("pay.tlm"), WriteSettings(calculator));
    // The one entry is the saved file: nothing used while replacing it remains in the folder.
    EXPECT_EQ(folder.entryCount(), 1);
}

TEST_F(SettingsCommandsTest, SaveUsesThePathAsGiven) {
    saveFile("pay");
    EXPECT_TRUE(fs::is_regular_file(folder.path("pay")));
    // No extension is added to a name without one.
    EXPECT_FALSE(fs::exists(folder.path("pay.tlm")));
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - pay");
}

struct SaveFailureCase {
    const char* name;
    std::function<void(TempFolder&, FaultyFileStore&)> prepare;
    const char* target;
    std::u16string message;
};

class SaveSettingsFailure : public SettingsCommandsTest,
                            public ::testing::WithParamInterface<SaveFailureCase> {};

// A save that fails names the reason, keeps the old file byte for byte and
// leaves the title and the mark as they were.
TEST_P(SaveSettingsFailure, ShowsTheReasonAndKeepsTheOldFile) {
    folder.write("pay.tlm", kOld);
    // Runs after the old file exists, so a case can change that file's permissions. The snapshot
    // is taken afterwards, so only the save itself is judged.
    GetParam().prepare(folder, store);
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);

    saveFile(GetParam().target);

    const ScriptedDialogs::Message expected{GetParam().message, u"Tallimo - Saving Error",
                                            kMessageStyleInformation};
    EXPECT_EQ(dialogs.messages, std::vector{expected});
    EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
    EXPECT_EQ(folder.read("pay.tlm"), kOld);
}

// The messages are spelled out as the user reads them: a change to the
// commands' message texts shows here.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveSettingsFailure,
    ::testing::Values(
        SaveFailureCase{"DiskFull",
                        [](TempFolder&, FaultyFileStore& store) { store.diskFullAfter = 100; },
                        "pay.tlm", u"Can't save file. No space left on device"},
        SaveFailureCase{"RenameFails",
                        [](TempFolder&, FaultyFileStore& store) { store.renameFails = true; },
                        "pay.tlm", u"Can't save file. Device or resource busy"},
        SaveFailureCase{"ReadOnlyTarget",
                        [](TempFolder& folder, FaultyFileStore&) {
                            fs::permissions(folder.path("pay.tlm"), fs::perms::owner_read |
                                                                        fs::perms::group_read);
                        },
                        "pay.tlm", u"Can't save file. Permission denied"},
        SaveFailureCase{"MissingFolder", [](TempFolder&, FaultyFileStore&) {}, "gone/pay.tlm",
                        u"Can't save file. No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo
