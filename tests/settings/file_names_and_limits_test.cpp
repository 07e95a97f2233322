// What the commands make of unusual names and of the longest texts: every
// file the program saves, it opens again, under any name the system allows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "settings/file_store.h"
#include "settings/local_path.h"
#include "settings_commands_test_support.h"
#include "throwaway_user.h"
#include "support/shown_title.h"

namespace tallimo {
namespace {

namespace fs = std::filesystem;

// The input boxes whose texts a load leaves as the file has them.
constexpr Field kKeptInputs[] = {Field::HoursPerDay, Field::DaysPerWeek, Field::WeeksPerYear,
                                 Field::HolidaysPerYear, Field::TaxRate};

// Saved under a name, then opened again by a fresh calculator: no message,
// the inputs as saved, the name in the title.
class SaveAndOpenAgain : public SettingsCommandsTest {
protected:
    void saveAndOpen(const std::u16string& path, std::u16string_view title) {
        dialogs.saveAnswer = path;
        commands.saveSettings();
        ASSERT_TRUE(dialogs.messages.empty()) << "save";
        EXPECT_EQ(shownTitle(calculator), title);

        Calculator fresh;
        fresh.startUp();
        ScriptedDialogs freshDialogs;
        freshDialogs.openAnswer = path;
        SettingsCommands(fresh, freshDialogs, &store).openSettings();
        ASSERT_TRUE(freshDialogs.messages.empty())
            << std::string(freshDialogs.messages[0].text.begin(), freshDialogs.messages[0].text.end());
        for (const Field field : kKeptInputs) {
            EXPECT_TRUE(fresh.text(field) == calculator.text(field)) << indexOf(field);
        }
        EXPECT_EQ(shownTitle(fresh), title);
    }
};

TEST_F(SaveAndOpenAgain, NamesWithDotsWildcardsAndLineBreaks) {
    calculator.assign(Field::HoursPerDay, u"7.5");
    calculator.assign(Field::TaxRate, u"22");
    struct Case {
        std::u16string name;
        std::u16string title;
    };
    const Case cases[] = {
        {u".hidden.tlm", u"TLM1.3 - .hidden.tlm"},
        {u"star*x.tlm", u"TLM1.3 - star*x.tlm"},
        {u"what?.tlm", u"TLM1.3 - what?.tlm"},
        {u"*", u"TLM1.3 - *"},
        // A title is one line.
        {u"pay\nday.tlm", u"TLM1.3 - pay day.tlm"},
        {u"pay\r\nday\r.tlm", u"TLM1.3 - pay day .tlm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
        saveAndOpen(folder.root().u16string() + u"/" + c.name, c.title);
    }
}

// A name that is not UTF-8 keeps its bytes from the command line to the
// file; the title shows the bytes it cannot read as replacement characters.
TEST_F(SaveAndOpenAgain, NamesThatAreNotUtf8) {
    calculator.assign(Field::DaysPerWeek, u"4");
    struct Case {
        std::string bytes;
        std::u16string title;
    };
    const Case cases[] = {
        {"gr\xf6\xdf" "e.tlm", u"TLM1.3 - gr\uFFFD\uFFFDe.tlm"},
        {"\xff\xfeq.tlm", u"TLM1.3 - \uFFFD\uFFFDq.tlm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string path = folder.path(c.bytes).native();
        saveAndOpen(LocalPath::FromBytes(path), c.title);
        EXPECT_TRUE(fs::is_regular_file(path));
    }
    EXPECT_EQ(folder.entryCount(), 2);
}

// Every field at the longest text, each character on the longest line, is
// still a file that the program reads back whole; one character more is a
// damaged file.
TEST(SettingsLimits, TheLargestFileWrittenIsReadBack) {
    SettingsRecord record;
    for (const Field field : kAllFields) {
        record.texts[indexOf(field)] = std::u16string(kFieldTextLimit, u'\u00FF');
    }
    record.offTax = true;
    const std::string bytes = EncodeSettings(record);
    EXPECT_LE(bytes.size(), kSettingsFileLimit);
    EXPECT_GT(bytes.size(), kSettingsFileLimit / 2) << "the limits are far apart";

    TempFolder folder;
    FaultyFileStore store;
    ASSERT_TRUE(store.writeFile(folder.path16("big.tlm"), bytes).written);
    const FileReadResult read = store.readFile(folder.path16("big.tlm"), kSettingsFileLimit);
    ASSERT_EQ(read.status, FileReadResult::Status::Read);
    const ReadResult settings = ReadSettings(read.bytes);
    ASSERT_EQ(settings.outcome, ReadOutcome::Loaded);
    EXPECT_TRUE(settings.record == record);

    record.texts[indexOf(Field::AfterTax)] += u'x';
    EXPECT_EQ(ReadSettings(EncodeSettings(record)).outcome, ReadOutcome::Damaged);
}

// A file behind a folder that the user may not search is there for all the
// user knows: it cannot be read, not missing.
TEST_F(SettingsCommandsTest, FileInAFolderWithoutSearchPermissionIsNotReadable) {
    const std::optional<ThrowawayUser> user = ThrowawayUser::get();
    if (!user) {
        GTEST_SKIP() << ThrowawayUser::kSkipReason;
    }
    fs::permissions(folder.root(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    fs::create_directory(folder.path("locked"));
    saveFile("locked/pay.tlm");
    ASSERT_TRUE(dialogs.messages.empty());
    fs::permissions(folder.path("locked"), fs::perms::owner_all | fs::perms::others_read);
    const std::u16string locked = folder.path16("locked/pay.tlm");
    const std::u16string missing = folder.path16("missing.tlm");

    const std::string answer = user->run([&]() -> std::string {
        std::string problems;
        for (const auto& [path, text] : {std::pair{locked, u"File can't be loaded. File not readable."},
                                         std::pair{missing, u"File can't be loaded. File not found."}}) {
            Calculator own;
            own.startUp();
            ScriptedDialogs ownDialogs;
            ownDialogs.openAnswer = path;
            SettingsCommands(own, ownDialogs, &store).openSettings();
            if (ownDialogs.messages.size() != 1 || ownDialogs.messages[0].text != text ||
                ownDialogs.messages[0].title != u"Error Loading File") {
                problems += "wrong message for " + std::string(path.begin(), path.end()) + "; ";
            }
        }
        return problems;
    });
    EXPECT_EQ(answer, "");
}

} // namespace
} // namespace tallimo
