/*
 * Tests the pay-terms part of a settings file, which follows the tax-tables part. Files are built
 * by joining kSevenOnly, kTablesLines and kTermsLines, and recordOfTheLines is the record those
 * joined lines must read as and encode to. The tests check four things: the terms are written with
 * a point in any locale, records round-trip, records with usual terms keep the bytes of files
 * without the part, and any damage in the terms refuses the whole file.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <iterator>
#include <string>

#include "settings/settings_format.h"
#include "settings_test_support.h"

namespace tallimo {
namespace {

// "7" in the first field, every other field empty, Off Tax clear.
const std::string kSevenOnly = fileWithRecords(" 1 \r\n 55 \r\n", 1);

// One band and one contribution, as the tables part lays them out.
const std::string kTablesLines = "TLM.tax-tables\r\n"
                                 " 1 \r\n 0 \r\n 25 \r\n"
                                 " 1 \r\n 20 \r\n 0 \r\n - \r\n 0 \r\n 1 \r\n 69 \r\n";

// 13.5 payments, 8 % "H" and 2000.25 "B\u00e4", the contribution the employer's.
const std::string kTermsLines = "TLM.pay-terms\r\n"
                                " 13.5 \r\n 2 \r\n"
                                " 8 \r\n 1 \r\n 1 \r\n 72 \r\n"
                                " 2000.25 \r\n 0 \r\n 2 \r\n 66 \r\n 228 \r\n"
                                " 1 \r\n 1 \r\n";

SettingsRecord recordOfTheLines() {
    SettingsRecord record = recordWith({{Field::HoursPerDay, u"7"}});
    record.taxTables.bands = {{0, 25}};
    record.taxTables.contributions = {{u"E", 20, 0, std::nullopt, false, true}};
    record.payTerms = {13.5, {{u"H", 8, true}, {u"B\u00e4", 2000.25, false}}};
    return record;
}

// Reads the whole fixture as raw bytes. A file that cannot be opened yields an empty string, which
// the callers reject before comparing.
std::string fixture(const char* name) {
    std::ifstream in(std::string(TALLIMO_SETTINGS_TEST_DATA "/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PayTermsFileTest, TermsFollowTheTablesInOneFormWhateverTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // setlocale with a null locale only queries. The result is copied because the next setlocale
    // call may overwrite the returned string.
    const std::string saved = old ? old : "C";
    // Under de_DE a comma is the decimal separator, so 13.5 would come out as 13,5 if the format
    // followed the locale. Where the system lacks that locale the call fails and the test runs in
    // the old one, which the failure message reports.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    const std::string bytes = EncodeSettings(recordOfTheLines());
    const ReadResult read = ReadSettings(kSevenOnly + kTablesLines + kTermsLines);
    // Restored before the checks, so an ASSERT that returns early cannot leave later tests in the
    // German locale.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(bytes, kSevenOnly + kTablesLines + kTermsLines) << "German locale: " << german;
    ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(read.record, recordOfTheLines());
}

TEST(PayTermsFileTest, RecordsComeBackAsTheyWere) {
    SettingsRecord withoutTables = recordWith({{Field::PayPerHour, u"21"}}, true);
    withoutTables.payTerms = {24, {{u"", 0, true}, {u"Christmas, money", 1000, true}}};
    // Usual terms, yet the loop still expects the pay-terms marker: employer rows alone make the
    // writer emit the part.
    SettingsRecord employerOnly = recordWith({{Field::PayPerHour, u"21"}});
    employerOnly.taxTables.contributions = {{u"a", 60, 0, 1e6, true, false},
                                            {u"b", 60, 5, std::nullopt, false, true}};
    SettingsRecord fewPayments = recordOfTheLines();
    // One payment a year is the lowest count kept; the damaged cases refuse 0 and 25.
    fewPayments.payTerms.paymentsPerYear = 1;
    for (const SettingsRecord& record : {withoutTables, employerOnly, fewPayments}) {
        const std::string bytes = EncodeSettings(record);
        EXPECT_NE(bytes.find("TLM.pay-terms"), std::string::npos);
        const ReadResult read = ReadSettings(bytes);
        ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
        EXPECT_EQ(read.record, record);
        // Encoding what was read gives the same bytes again, so nothing is normalised on a second
        // pass.
        EXPECT_EQ(EncodeSettings(read.record), bytes);
    }
}

// Twelve payments, nothing on top and no employer's row: the file is as it
// was before the terms, and so is last turn's file with tables.
TEST(PayTermsFileTest, FilesWithoutTermsKeepTheirBytes) {
    SettingsRecord record = recordOfTheLines();
    // With usual terms and no employer's row, the writer leaves out the whole part, marker
    // included.
    record.payTerms = {};
    record.taxTables.contributions[0].employer = false;
    EXPECT_EQ(EncodeSettings(record).find("pay-terms"), std::string::npos);
    for (const char* name : {"startup.tlm", "tables_last_turn.tlm"}) {
        SCOPED_TRACE(name);
        const std::string bytes = fixture(name);
        ASSERT_FALSE(bytes.empty());
        const ReadResult read = ReadSettings(bytes);
        ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
        EXPECT_TRUE(read.record.payTerms.usual());
        EXPECT_EQ(EncodeSettings(read.record), bytes);
        Calculator calculator;
        calculator.startUp();
        // Going through a calculator must also reproduce the bytes, so neither ApplySettings nor
        // WriteSettings may drop or add anything.
        ApplySettings(calculator, read.record);
        EXPECT_EQ(WriteSettings(calculator), bytes);
    }
}

// Employer's rows do not count toward the hundred, so a file whose rates
// reach it only with them opens.
TEST(PayTermsFileTest, EmployerRowsAreCheckedOnceKnown) {
    SettingsRecord record = recordOfTheLines();
    // The band's 90 and the contribution's 20 together pass the hundred. The row is the
    // employer's, so it is left out and the file opens. Since the employer flags stand at the end
    // of the terms, after the tables, this check can run only once they are read.
    record.taxTables.bands = {{0, 90}};
    EXPECT_EQ(ReadSettings(EncodeSettings(record)).outcome, ReadOutcome::Loaded);
    record.payTerms = {};
    record.taxTables.contributions[0].employer = false;
    EXPECT_EQ(ReadSettings(EncodeSettings(record)).outcome, ReadOutcome::Damaged);
}

// Replaces only the first place where from occurs, so a case must name text that first stands
// where it means to change.
std::string termsWith(std::string_view from, std::string_view to) {
    std::string lines = kTablesLines + kTermsLines;
    const std::size_t at = lines.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return lines.replace(at, from.size(), to);
}

TEST(PayTermsFileTest, DamagedTermsRefuseTheWholeFile) {
    const std::string all = kTablesLines + kTermsLines;
    const struct {
        const char* what;
        std::string tail;
    } cases[] = {
        {"marker alone", kTablesLines + "TLM.pay-terms\r\n"},
        {"cut inside a name", all.substr(0, all.find(" 228 "))},
        {"cut before the employer flags", all.substr(0, all.size() - 12)},
        {"no payment", termsWith(" 13.5 ", " 0 ")},
        {"25 payments", termsWith(" 13.5 ", " 25 ")},
        {"a comma for the point", termsWith(" 13.5 ", " 13,5 ")},
        {"a negative amount", termsWith(" 2000.25 ", " -2000.25 ")},
        {"a percentage over 1,000", termsWith(" 8 \r\n 1 ", " 1000.5 \r\n 1 ")},
        {"percentage flag 2", termsWith(" 8 \r\n 1 ", " 8 \r\n 2 ")},
        {"employer flag 2", termsWith(" 1 \r\n 1 \r\n", " 1 \r\n 2 \r\n")},
        {"more employer flags than contributions", termsWith(" 1 \r\n 1 \r\n", " 2 \r\n 1 \r\n 0 \r\n")},
        {"fewer employer flags than contributions", termsWith(" 1 \r\n 1 \r\n", " 0 \r\n")},
        {"employer and before tax", termsWith(" - \r\n 0 ", " - \r\n 1 ")},
        {"extra count beyond the file", termsWith(" 13.5 \r\n 2 ", " 13.5 \r\n 99 ")},
    };
    // Each altered tail must make the whole file Damaged, not load the settings and tables with
    // the terms dropped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadSettings(kSevenOnly + c.tail).outcome, ReadOutcome::Damaged);
    }
    EXPECT_EQ(ReadSettings(kSevenOnly + all).outcome, ReadOutcome::Loaded);
}

TEST(PayTermsFileTest, ApplyingARecordSetsItsTermsAndAFileWithoutClearsThem) {
    Calculator calculator;
    calculator.startUp();
    ApplySettings(calculator, recordOfTheLines());
    EXPECT_EQ(calculator.payTerms(), recordOfTheLines().payTerms);
    EXPECT_EQ(RecordOf(calculator).payTerms, recordOfTheLines().payTerms);
    EXPECT_TRUE(RecordOf(calculator).taxTables.contributions[0].employer);
    // A record built without terms carries usual ones, and applying it replaces the earlier terms
    // instead of keeping them.
    ApplySettings(calculator, recordWith({{Field::HoursPerDay, u"8"}}));
    EXPECT_TRUE(calculator.payTerms().usual());
}

} // namespace
} // namespace tallimo
