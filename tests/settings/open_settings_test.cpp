#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "settings_commands_test_support.h"
#include "settings_test_support.h"
#include "support/shown_title.h"

namespace tallimo {
namespace {

namespace fs = std::filesystem;

TEST_F(SettingsCommandsTest, CancelledOrEmptyOpenIsSilent) {
    for (const std::optional<std::u16string>& answer :
         {std::optional<std::u16string>(), std::optional<std::u16string>(u"")}) {
        bool updatingWhileAsked = false;
        dialogs.whenAsked = [&] { updatingWhileAsked = calculator.updating(); };
        const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);
        dialogs.openAnswer = answer;

        commands.openSettings();

        EXPECT_TRUE(updatingWhileAsked) << "Updating is held before the dialog";
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
    }
    EXPECT_EQ(dialogs.openAsked, 2);
}

struct OpenFailureCase {
    const char* name;
    std::function<void(TempFolder&, FaultyFileStore&)> prepare; // makes "pay.tlm"
    FileReport::Event event;
};

class OpenSettingsFailure : public SettingsCommandsTest,
                            public ::testing::WithParamInterface<OpenFailureCase> {};

// Every failure after a path was chosen shows its message and leaves every
// field, the title and both flags as they were (Updating clear).
TEST_P(OpenSettingsFailure, ShowsTheMessageAndChangesNothing) {
    GetParam().prepare(folder, store);
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);

    openFile("pay.tlm");

    const ScriptedDialogs::Message expected{{GetParam().event}, MessageStyle::Information};
    EXPECT_EQ(dialogs.messages, std::vector{expected});
    EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
}

// A complete file that differs from the start-up state in many fields, so
// that applying any part of it would show.
std::string changedFile() {
    SettingsRecord record = recordWith({}, true);
    for (const Field field : kAllFields) {
        record.texts[indexOf(field)] = u"9";
    }
    return EncodeSettings(record);
}

std::function<void(TempFolder&, FaultyFileStore&)> fileHolding(std::string bytes) {
    return [bytes](TempFolder& folder, FaultyFileStore&) { folder.write("pay.tlm", bytes); };
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenSettingsFailure,
    ::testing::Values(
        OpenFailureCase{"Missing", [](TempFolder&, FaultyFileStore&) {},
                        FileReport::Event::FileNotFound},
        OpenFailureCase{"Folder",
                        [](TempFolder& folder, FaultyFileStore&) {
                            fs::create_directory(folder.path("pay.tlm"));
                        },
                        FileReport::Event::Folder},
        OpenFailureCase{"NotReadable",
                        [](TempFolder& folder, FaultyFileStore& store) {
                            folder.write("pay.tlm", changedFile());
                            store.readFails = true;
                        },
                        FileReport::Event::FileNotReadable},
        OpenFailureCase{"OtherKindOfFile", fileHolding("Hello\r\n"),
                        FileReport::Event::WrongVersion},
        OpenFailureCase{"OtherVersion", fileHolding("TLM.settings\r\nVersion:001002\r\n 0 \r\n"),
                        FileReport::Event::WrongVersion},
        OpenFailureCase{"Empty", fileHolding(""), FileReport::Event::Damaged},
        OpenFailureCase{"CutAfterFirstRecords", fileHolding(changedFile().substr(0, 80)),
                        FileReport::Event::Damaged},
        OpenFailureCase{"CutBeforeOffTax",
                        fileHolding(changedFile().substr(0, changedFile().size() - 5)),
                        FileReport::Event::Damaged},
        OpenFailureCase{"OffTaxIsTwo",
                        fileHolding(changedFile().substr(0, changedFile().size() - 5) + " 2 \r\n"),
                        FileReport::Event::Damaged},
        OpenFailureCase{"OverTheSizeLimit",
                        [](TempFolder& folder, FaultyFileStore&) {
                            folder.write("pay.tlm", changedFile());
                            fs::resize_file(folder.path("pay.tlm"), kSettingsFileLimit + 1);
                        },
                        FileReport::Event::FileTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsCommandsTest, OpenAppliesTheFileAndNamesItInTheTitle) {
    SettingsRecord record = RecordOf(calculator);
    record.texts[indexOf(Field::HolidaysPerYear)] = u"30";
    record.texts[indexOf(Field::TaxRate)] = u"25";
    record.texts[indexOf(Field::AfterTax)] = u"from the file"; // recalculated after the load
    folder.write("other.tlm", EncodeSettings(record));

    openFile("other.tlm");

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(calculator.text(Field::HolidaysPerYear), u"30");
    EXPECT_EQ(calculator.text(Field::TaxRate), u"25");
    EXPECT_EQ(calculator.text(Field::AfterTax), u" 54,600.00"); // 72800 less 25 %
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - other.tlm");
    EXPECT_TRUE(calculator.markPending());
    EXPECT_FALSE(calculator.updating());
}

struct OffTaxCase {
    const char* name;
    std::u16string hoursPerDay;
    std::u16string beforeTax; // the salary before tax after the load
};

class OpenSettingsOffTax : public SettingsCommandsTest,
                           public ::testing::WithParamInterface<OffTaxCase> {};

// Off Tax is set after every text. Its Click handler recalculates only when
// a working-time text of the file has changed and so cleared Updating; when
// the working time is as before, the flag is still held, and the salary text
// comes from the recalculation that ends the load.
TEST_P(OpenSettingsOffTax, IsSetAfterTheTexts) {
    SettingsRecord record = RecordOf(calculator);
    record.texts[indexOf(Field::HoursPerDay)] = GetParam().hoursPerDay;
    record.texts[indexOf(Field::BeforeTax)] = u"from the file";
    record.offTax = true;
    folder.write("offtax.tlm", EncodeSettings(record));

    openFile("offtax.tlm");

    EXPECT_TRUE(calculator.offTax());
    EXPECT_EQ(calculator.text(Field::BeforeTax), GetParam().beforeTax);
    EXPECT_FALSE(calculator.updating());
}

INSTANTIATE_TEST_SUITE_P(Table, OpenSettingsOffTax,
                         ::testing::Values(OffTaxCase{"SameHours", u"7", u"72,800.00"},
                                           // The file's daily pay "280" then runs its
                                           // back-calculation: 35 an hour, 8 hours a
                                           // day, 5 days, 52 weeks.
                                           OffTaxCase{"EightHours", u"8", u"72,800.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsCommandsTest, OpenUsesThePathAsGiven) {
    folder.write("pay", EncodeSettings(recordWith({{Field::HoursPerDay, u"6"}})));
    folder.write("pay.tlm", EncodeSettings(recordWith({{Field::HoursPerDay, u"9"}})));
    openFile("pay");
    EXPECT_EQ(calculator.text(Field::HoursPerDay), u"6");
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - pay");
}

struct BatchCase {
    const char* name;
    std::u16string hoursPerDay;
    std::array<std::u16string, 5> pay; // the pay column after the load
};

class OpenSettingsBatch : public SettingsCommandsTest,
                          public ::testing::WithParamInterface<BatchCase> {};

// The load assigns the fields one after another while the command holds
// Updating. An hours-per-day text of at least 1 makes the first working-time
// assignment refresh both columns and clear the flag, so the daily pay of the
// file then runs its full back-calculation; with fewer hours the flag stays
// set and the pay texts are stored as they are.
TEST_P(OpenSettingsBatch, HandlersRunBetweenTheAssignments) {
    SettingsRecord record = RecordOf(calculator);
    record.texts[indexOf(Field::HoursPerDay)] = GetParam().hoursPerDay;
    record.texts[indexOf(payField(1))] = u"300";
    record.texts[indexOf(payField(2))] = u"1500";
    record.texts[indexOf(payField(3))] = u"6500";
    record.texts[indexOf(payField(4))] = u"78000";
    folder.write("batch.tlm", EncodeSettings(record));

    openFile("batch.tlm");

    ASSERT_TRUE(dialogs.messages.empty());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(calculator.text(payField(i)), GetParam().pay[i]) << "pay box " << i;
    }
    EXPECT_FALSE(calculator.updating());
    EXPECT_TRUE(calculator.markPending());
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenSettingsBatch,
    ::testing::Values(BatchCase{"EightHours", u"8", {u"37.5", u"300", u"1500", u"6500", u"78000"}},
                      BatchCase{"HalfAnHour", u"0.5", {u"40", u"300", u"1500", u"6500", u"78000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsCommandsTest, SavedSettingsOpenAgain) {
    saveFile("pay.tlm");
    const SettingsRecord saved = RecordOf(calculator);
    calculator.assign(Field::HoursPerDay, u"9");
    calculator.assign(Field::TaxRate, u"45");
    calculator.setOffTax(true);

    openFile("pay.tlm");

    for (const Field field : {Field::HoursPerDay, Field::DaysPerWeek, Field::WeeksPerYear,
                              Field::HolidaysPerYear, Field::TaxRate}) {
        EXPECT_EQ(calculator.text(field), saved.texts[indexOf(field)]) << indexOf(field);
    }
    EXPECT_FALSE(calculator.offTax());
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - pay.tlm");
}

TEST_F(SettingsCommandsTest, TitleIsMarkedByTheNextEditAfterALoad) {
    folder.write("pay.tlm", startUpFixture());
    openFile("pay.tlm");
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - pay.tlm");
    calculator.assign(payField(0), u"45");
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - pay.tlm*");
}

} // namespace
} // namespace tallimo
