/*
 * Tests opening a settings file by a path given directly to commands.openSettingsFile, with no
 * Open dialog, checking the same results and messages as Open Settings. One test loads a valid
 * file and checks the fields, the recalculated after-tax text, the title and the flags.
 * FirstAssignmentWatch records whether Updating was already held when the load assigned its first
 * field. A parameterised table then prepares one failing path per case and expects a single
 * information message, no dialog and an unchanged calculator snapshot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "settings_commands_test_support.h"
#include "settings_test_support.h"
#include "support/shown_title.h"

// Opening a file named on the command line: the checks and messages of Open
// Settings, without its dialog.
namespace tallimo {
namespace {

namespace fs = std::filesystem;

// Records Updating as the first field of a load is assigned.
class FirstAssignmentWatch final : public CalculatorObserver {
public:
    // Only a reference is kept, so the calculator must outlive the watch.
    explicit FirstAssignmentWatch(const Calculator& calculator) : calculator_(calculator) {}

    // Stays empty until the first field change; later changes never overwrite it, so it reflects
    // only the first assignment of the load.
    std::optional<bool> updatingAtFirstAssignment;

    void fieldTextChanged(Field) override {
        if (!updatingAtFirstAssignment) {
            // Reads Updating at the moment the load assigns its first field text.
            updatingAtFirstAssignment = calculator_.updating();
        }
    }
    // The remaining notifications are not needed for the check and do nothing.
    void offTaxChanged() override {}
    void captionChanged(Caption) override {}
    void titleChanged() override {}

private:
    const Calculator& calculator_;
};

class OpenSettingsFileTest : public SettingsCommandsTest {
protected:
    // Turns a name inside the temporary folder into a UTF-16 path and opens it directly, bypassing
    // the Open dialog.
    void openNamed(std::string_view name) { commands.openSettingsFile(folder.path16(name)); }
};

TEST_F(OpenSettingsFileTest, LoadsTheFileWithoutAskingAndNamesItInTheTitle) {
    SettingsRecord record = RecordOf(calculator);
    record.texts[indexOf(Field::HoursPerDay)] = u"8";
    record.texts[indexOf(Field::TaxRate)] = u"25";
    record.texts[indexOf(Field::AfterTax)] = u"from the file"; // worked out afresh
    folder.write("pay.tlm", EncodeSettings(record));
    FirstAssignmentWatch watch(calculator);
    // The watch is attached only around the open, and is detached afterwards while it is still in
    // scope.
    calculator.setObserver(&watch);

    openNamed("pay.tlm");

    calculator.setObserver(nullptr);
    EXPECT_EQ(dialogs.openAsked, 0);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(watch.updatingAtFirstAssignment, std::optional<bool>(true))
        << "the load holds Updating from its first assignment";
    EXPECT_EQ(calculator.text(Field::HoursPerDay), u"8");
    EXPECT_EQ(calculator.text(Field::AfterTax), u" 54,600.00"); // 72800 less 25 %
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - pay.tlm");
    EXPECT_TRUE(calculator.markPending());
    EXPECT_FALSE(calculator.updating());
}

struct NamedFileCase {
    const char* name;
    std::function<std::u16string(TempFolder&, FaultyFileStore&)> prepare; // gives the path to open
    FileReport::Event event;
};

class OpenSettingsFileFailure : public OpenSettingsFileTest,
                                public ::testing::WithParamInterface<NamedFileCase> {};

// A named file that cannot be loaded shows the message Open Settings shows
// for it, asks nothing, and leaves the fields, the title and both flags.
TEST_P(OpenSettingsFileFailure, ShowsOpenSettingsMessageAndChangesNothing) {
    // Prepared first, so that side effects such as a failing store are in place before the
    // snapshot is taken.
    const std::u16string path = GetParam().prepare(folder, store);
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);

    commands.openSettingsFile(path);

    // Exactly one information message naming the case's event is expected, with nothing else
    // shown.
    const ScriptedDialogs::Message expected{{GetParam().event}, MessageStyle::Information};
    EXPECT_EQ(dialogs.messages, std::vector{expected});
    EXPECT_EQ(dialogs.openAsked, 0);
    EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
}

// The bytes are captured by value, so the returned function still holds them after this helper
// returns.
std::function<std::u16string(TempFolder&, FaultyFileStore&)> fileHolding(std::string bytes) {
    return [bytes](TempFolder& folder, FaultyFileStore&) {
        folder.write("pay.tlm", bytes);
        return folder.path16("pay.tlm");
    };
}

// Each case's name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenSettingsFileFailure,
    ::testing::Values(
        NamedFileCase{"Missing",
                      [](TempFolder& folder, FaultyFileStore&) { return folder.path16("missing.tlm"); },
                      FileReport::Event::FileNotFound},
        NamedFileCase{"EmptyPath", [](TempFolder&, FaultyFileStore&) { return std::u16string(); },
                      FileReport::Event::FileNotFound},
        NamedFileCase{"Folder",
                      [](TempFolder& folder, FaultyFileStore&) {
                          // A folder with the file's name exists, so the path names a directory
                          // and reports Folder.
                          fs::create_directory(folder.path("pay.tlm"));
                          return folder.path16("pay.tlm");
                      },
                      FileReport::Event::Folder},
        NamedFileCase{"NotReadable",
                      [](TempFolder& folder, FaultyFileStore& store) {
                          folder.write("pay.tlm", startUpFixture());
                          // The file exists and is well formed, but the faulty store fails the
                          // read, giving FileNotReadable rather than FileNotFound.
                          store.readFails = true;
                          return folder.path16("pay.tlm");
                      },
                      FileReport::Event::FileNotReadable},
        NamedFileCase{"OtherKindOfFile", fileHolding("Hello\r\n"),
                      FileReport::Event::WrongVersion},
        NamedFileCase{"CutInTheMiddle", fileHolding(startUpFixture().substr(0, 200)),
                      FileReport::Event::Damaged},
        NamedFileCase{"OverTheSizeLimit",
                      [](TempFolder& folder, FaultyFileStore&) {
                          folder.write("pay.tlm", startUpFixture());
                          // Grows the valid file to one byte over the limit; the padded tail would
                          // not parse, yet the expected event is FileTooLarge, so the size alone
                          // decides this case.
                          fs::resize_file(folder.path("pay.tlm"), kSettingsFileLimit + 1);
                          return folder.path16("pay.tlm");
                      },
                      FileReport::Event::FileTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo
