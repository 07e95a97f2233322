/*
 * Checks how settings become bytes and come back. WriteSettings of a started-up Calculator must
 * equal the stored fixture byte for byte. EncodeSettings of a hand-made SettingsRecord must give
 * the expected count and code lines for each field, and ReadSettings of that output must return
 * every field unchanged. Writing is also checked to leave the calculator's record, shown title and
 * flags as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/calculator.h"
#include "settings/settings_format.h"
#include "settings/windows_1252.h"
#include "settings_test_support.h"
#include "support/shown_title.h"

namespace tallimo {
namespace {

TEST(SettingsWriting, StartUpStateMatchesTheFixtureByteForByte) {
    Calculator calculator;
    calculator.startUp();
    const std::string fixture = startUpFixture();
    // An empty fixture means the stream could not be opened or read; without this check a missing
    // fixture would only show up as a mismatch.
    ASSERT_FALSE(fixture.empty());
    EXPECT_EQ(WriteSettings(calculator), fixture);
}

TEST(SettingsWriting, FixtureHasTheDocumentedLayout) {
    const std::string fixture = startUpFixture();
    // "7", "5", "52" in the working-time boxes.
    EXPECT_TRUE(fixture.starts_with(
        "TLM.settings\r\nVersion:001003\r\n 1 \r\n 55 \r\n 1 \r\n 53 \r\n 2 \r\n 53 \r\n 50 \r\n"));
    EXPECT_TRUE(fixture.ends_with("\r\n 0 \r\n")); // Off Tax clear

    // Every line ends with CR LF, and there is one line per character besides
    // the two header lines, the nineteen count lines and the Off Tax line.
    Calculator calculator;
    calculator.startUp();
    // Each character of any field takes one code line, so a field holding "52" adds two lines to
    // the expected total.
    std::size_t characters = 0;
    for (const Field field : kAllFields) {
        characters += calculator.text(field).size();
    }
    std::size_t crLfCount = 0;
    for (std::size_t i = 0; i < fixture.size(); ++i) {
        // A CR passes only when an LF follows it, and an LF only when a CR comes before it, so a
        // lone CR or LF anywhere fails at once; each pair is counted once, at its CR.
        const bool crBeforeLf = fixture[i] == '\r' && i + 1 < fixture.size() && fixture[i + 1] == '\n';
        const bool lfAfterCr = fixture[i] == '\n' && i > 0 && fixture[i - 1] == '\r';
        if (fixture[i] == '\r' || fixture[i] == '\n') {
            ASSERT_TRUE(crBeforeLf || lfAfterCr) << "stray line end at byte " << i;
        }
        crLfCount += crBeforeLf ? 1 : 0;
    }
    EXPECT_EQ(crLfCount, 22 + characters);
}

struct LayoutCase {
    const char* name;
    std::u16string text;
    std::string record;
};

class SettingsRecordLayout : public ::testing::TestWithParam<LayoutCase> {};

// Only HoursPerDay, the first field, is set, so the expected file is the header, the case's
// record, an empty " 0 " record for each other field and an Off Tax line of " 0 ".
TEST_P(SettingsRecordLayout, FirstFieldIsWrittenAsCountAndCodeLines) {
    const std::string file = EncodeSettings(recordWith({{Field::HoursPerDay, GetParam().text}}));
    EXPECT_EQ(file, fileWithRecords(GetParam().record, 1));
}

// Each record is the character count followed by one decimal Windows-1252 code per character. "52"
// gives count 2 and codes 53 and 50. NUL, U+00FF and the euro sign give 0, 255 and 128. U+202F and
// U+2009 both become 160, and characters the set lacks become 63.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsRecordLayout,
    ::testing::Values(
        LayoutCase{"Empty", u"", " 0 \r\n"},
        LayoutCase{"TwoDigits", u"52", " 2 \r\n 53 \r\n 50 \r\n"},
        LayoutCase{"LineBreak", u"a\r\nb", " 4 \r\n 97 \r\n 13 \r\n 10 \r\n 98 \r\n"},
        LayoutCase{"NulAndHighCodes", std::u16string(u"\0\u00FF\u20AC", 3),
                   " 3 \r\n 0 \r\n 255 \r\n 128 \r\n"},
        LayoutCase{"GroupingBlanksBecomeNoBreakSpace", u"1\u202F000\u2009", 
                   " 6 \r\n 49 \r\n 160 \r\n 48 \r\n 48 \r\n 48 \r\n 160 \r\n"},
        // A surrogate pair is two characters of the field, each without a code.
        LayoutCase{"CharacterOutsideTheSet", u"\u4E2D\U0001F600", " 3 \r\n 63 \r\n 63 \r\n 63 \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// With Off Tax set, the last line is " 1 ", and the file must still load.
TEST(SettingsWriting, CheckedOffTaxIsWrittenAsOne) {
    Calculator calculator;
    calculator.startUp();
    calculator.setOffTax(true);
    const std::string file = WriteSettings(calculator);
    EXPECT_TRUE(file.ends_with("\r\n 1 \r\n"));
    EXPECT_EQ(ReadSettings(file).outcome, ReadOutcome::Loaded);
}

// The record, shown title, updating() and markPending() are taken before writing and compared
// after it, so writing may read the calculator but must leave all four as they were.
TEST(SettingsWriting, WritingChangesNothingInTheCalculator) {
    Calculator calculator;
    calculator.startUp();
    calculator.setTitleName(u"notice");
    const SettingsRecord before = RecordOf(calculator);
    const bool updating = calculator.updating();
    const bool pending = calculator.markPending();
    (void)WriteSettings(calculator);
    EXPECT_EQ(RecordOf(calculator), before);
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - notice");
    EXPECT_EQ(calculator.updating(), updating);
    EXPECT_EQ(calculator.markPending(), pending);
}

// The record covers what the format must keep: all 256 codes of the 8-bit set in BeforeTax, empty
// fields, CR LF inside Statistics, and a no-break space with a euro sign in AfterTax. Each other
// field gets "f" plus a letter from its index, so a field written in the wrong place shows up.
TEST(SettingsRoundTrip, EveryFieldComesBackCharacterForCharacter) {
    std::u16string everyCode;
    for (int code = 0; code <= 255; ++code) {
        everyCode += Windows1252CharOf(static_cast<std::uint8_t>(code));
    }
    SettingsRecord record;
    for (const Field field : kAllFields) {
        record.texts[indexOf(field)] = u"f" + std::u16string(1, static_cast<char16_t>(u'a' + indexOf(field)));
    }
    record.texts[indexOf(Field::HolidaysPerYear)] = u"";
    record.texts[indexOf(Field::PayPerMonthAfterSaving)] = u"";
    record.texts[indexOf(Field::Statistics)] = u"Hours per week 0035.00\r\nFree days 0025.00\r\n";
    record.texts[indexOf(Field::BeforeTax)] = everyCode;
    record.texts[indexOf(Field::AfterTax)] = u"72\u00A0800,00 \u20AC";
    record.offTax = true;

    const ReadResult read = ReadSettings(EncodeSettings(record));
    ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
    for (const Field field : kAllFields) {
        EXPECT_EQ(read.record.texts[indexOf(field)], record.texts[indexOf(field)])
            << "field " << indexOf(field);
    }
    EXPECT_TRUE(read.record.offTax);
}

// The fixture must read back as RecordOf a started-up calculator, so the fixture and startUp stay
// in step in both directions.
TEST(SettingsRoundTrip, FixtureReadsBackAsTheStartUpState) {
    Calculator calculator;
    calculator.startUp();
    const ReadResult read = ReadSettings(startUpFixture());
    ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(read.record, RecordOf(calculator));
}

} // namespace
} // namespace tallimo
