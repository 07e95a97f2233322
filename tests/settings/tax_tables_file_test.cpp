/*
 * Checks the optional tax-tables part that EncodeSettings adds after the Off Tax line and
 * ReadSettings takes back. A record without tables must keep the earlier layout. One with tables
 * must round-trip, keep "." in numbers under any locale and store names by code. A damaged tables
 * part must make the whole file Damaged. Most cases compare against kTablesLines, written by hand,
 * or against variants of it built by linesWith.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "settings/settings_format.h"
#include "settings_test_support.h"

namespace tallimo {
namespace {

// "7" in the first field, every other field empty, Off Tax clear.
const std::string kSevenOnly = fileWithRecords(" 1 \r\n 55 \r\n", 1);

// Covers a fractional band start and rate, a name with a non-ASCII letter and a comma, an empty
// name, and both a set and an empty optional alongside both values of the last flag.
TaxTables someTables() {
    TaxTables tables;
    tables.bands = {{0, 0}, {12570.5, 20}, {50270, 40.25}};
    tables.contributions = {{u"N\u00e4tional, insurance", 8, 12570, 50270, true},
                            {u"", 0.1, 5, std::nullopt, false}};
    return tables;
}

// The tables part of a file as the writer lays it out, by hand.
const std::string kTablesLines = "TLM.tax-tables\r\n"
                                 " 1 \r\n 1000.5 \r\n 12 \r\n"
                                 " 1 \r\n 2 \r\n 0 \r\n - \r\n 1 \r\n 1 \r\n 65 \r\n";

// Matches kTablesLines: band count 1 with 1000.5 and 12; contribution count 1 with 2 and 0; "-"
// for the empty optional; 1 for true; then name length 1 and code 65 for "A".
TaxTables tablesOfTheLines() {
    TaxTables tables;
    tables.bands = {{1000.5, 12}};
    tables.contributions = {{u"A", 2, 0, std::nullopt, true}};
    return tables;
}

TEST(TaxTablesFileTest, TablesComeBackAsTheyWere) {
    SettingsRecord record = recordWith({{Field::HoursPerDay, u"7"}}, true);
    record.taxTables = someTables();
    const ReadResult read = ReadSettings(EncodeSettings(record));
    ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(read.record, record);
}

TEST(TaxTablesFileTest, FileWithoutTablesIsTheOldLayout) {
    const SettingsRecord record = recordWith({{Field::HoursPerDay, u"7"}});
    // Empty tables write nothing, so the bytes equal kSevenOnly and no marker appears.
    EXPECT_EQ(EncodeSettings(record), kSevenOnly);
    EXPECT_EQ(EncodeSettings(record).find("tax-tables"), std::string::npos);
}

TEST(TaxTablesFileTest, TablesFollowTheOffTaxLineInOneForm) {
    SettingsRecord record = recordWith({{Field::HoursPerDay, u"7"}});
    record.taxTables = tablesOfTheLines();
    EXPECT_EQ(EncodeSettings(record), kSevenOnly + kTablesLines);
}

// The numbers of the file keep "." whatever the regional format.
TEST(TaxTablesFileTest, NumbersDoNotFollowTheLocale) {
    // The old locale name is copied into a string because a later setlocale call may overwrite the
    // text this pointer refers to.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    // de_DE writes decimals with a comma, so a writer or reader that followed the locale would
    // give "1000,5" or fail to parse.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "no German locale";
    }
    SettingsRecord record = recordWith({{Field::HoursPerDay, u"7"}});
    record.taxTables = tablesOfTheLines();
    const std::string bytes = EncodeSettings(record);
    const ReadResult read = ReadSettings(kSevenOnly + kTablesLines);
    // The locale is restored before any assertion, since a failing ASSERT returns at once and
    // would leave the German locale in place for later tests.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(bytes, kSevenOnly + kTablesLines);
    ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(read.record.taxTables, tablesOfTheLines());
}

TEST(TaxTablesFileTest, OtherLinesAfterOffTaxAreStillIgnored) {
    // A marker with an extra character and an unknown line are not the tables marker, so the file
    // still loads and its tables stay empty.
    for (const std::string& tail : {std::string("TLM.tax-tables2\r\n 1 \r\n"),
                                    std::string("garbage\r\n")}) {
        const ReadResult read = ReadSettings(kSevenOnly + tail);
        ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
        EXPECT_TRUE(read.record.taxTables.empty());
    }
}

// Replaces the first match of from in kTablesLines; a from that is not found is reported by
// EXPECT_NE.
std::string linesWith(std::string_view from, std::string_view to) {
    std::string lines = kTablesLines;
    const std::size_t at = lines.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return lines.replace(at, from.size(), to);
}

// One band more than a table takes, each row whole.
std::string bandsOverTheLimit() {
    // Rows 0 to kMaxTableRows make kMaxTableRows + 1 bands, each with a start and a rate of 0,
    // followed by a contribution count of 0, so the row count is the only fault.
    std::string lines = "TLM.tax-tables\r\n " + std::to_string(kMaxTableRows + 1) + " \r\n";
    for (std::size_t i = 0; i <= kMaxTableRows; ++i)
        lines += " " + std::to_string(i) + " \r\n 0 \r\n";
    return lines + " 0 \r\n";
}

// Names keep every character: one the 8-bit set lacks is its code point.
TEST(TaxTablesFileTest, NamesKeepEveryCharacter) {
    // "Składka €" is nine characters, with ł written as 322. The second name holds Δ as 916, the
    // emoji as one code 128512 rather than two surrogates, the thin space as 8201 rather than the
    // 160 the settings fields use, and ä as 228.
    SettingsRecord record = recordWith({{Field::HoursPerDay, u"7"}});
    record.taxTables.contributions = {{u"Sk\u0142adka \u20ac", 1, 0, std::nullopt, false},
                                      {u"\u0394\U0001F600\u2009\u00e4", 2, 0, std::nullopt, false}};
    const std::string bytes = EncodeSettings(record);
    EXPECT_NE(bytes.find(" 9 \r\n 83 \r\n 107 \r\n 322 \r\n 97 \r\n"), std::string::npos);
    EXPECT_NE(bytes.find(" 4 \r\n 916 \r\n 128512 \r\n 8201 \r\n 228 \r\n"), std::string::npos);
    const ReadResult read = ReadSettings(bytes);
    ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(read.record, record);
}

// A name the 8-bit set holds is written as it always was, and the codes of
// earlier files read as they always did.
TEST(TaxTablesFileTest, NamesOfTheEightBitSetKeepTheirCodes) {
    // Name "A" becomes codes 128 and 129, which read as U+20AC and U+0081 through the 8-bit set;
    // writing the record gives the same codes again.
    const std::string euro = linesWith(" 1 \r\n 65 \r\n", " 2 \r\n 128 \r\n 129 \r\n");
    const ReadResult read = ReadSettings(kSevenOnly + euro);
    ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(read.record.taxTables.contributions.at(0).name, u"\u20ac\u0081");
    EXPECT_EQ(EncodeSettings(read.record), kSevenOnly + euro);
}

// The contribution of kTablesLines with a name one character too long.
std::string nameOverTheLimit() {
    // Length kMaxNameLength + 1, followed by that many codes of 65.
    std::string name = " " + std::to_string(kMaxNameLength + 1) + " \r\n";
    for (std::size_t i = 0; i <= kMaxNameLength; ++i)
        name += " 65 \r\n";
    return linesWith(" 1 \r\n 65 \r\n", name);
}

struct DamagedTables {
    const char* what;
    std::string tables;
};

TEST(TaxTablesFileTest, DamagedTablesRefuseTheWholeFile) {
    // Examples: "cut inside the name" drops the last " 65 \r\n" (six bytes), "rates reach 100"
    // sets the band rate to 98 beside the contribution's 2, "up to below from" gives 5 and 1, and
    // "row count beyond the file" claims 99 bands.
    const DamagedTables cases[] = {
        {"marker alone", "TLM.tax-tables\r\n"},
        {"cut after the bands", kTablesLines.substr(0, kTablesLines.find(" 1 \r\n 2 "))},
        {"cut inside the name", kTablesLines.substr(0, kTablesLines.size() - 6)},
        {"a comma for the decimal point", linesWith(" 1000.5 ", " 1000,5 ")},
        {"grouping", linesWith(" 1000.5 ", " 1 000.5 ")},
        {"an exponent", linesWith(" 12 \r\n", " 1.2e1 \r\n")},
        {"not a number", linesWith(" 12 \r\n", " inf \r\n")},
        {"two points", linesWith(" 1000.5 ", " 1000.5.1 ")},
        {"rate above 100", linesWith(" 12 \r\n", " 100.5 \r\n")},
        {"rates reach 100", linesWith(" 12 \r\n", " 98 \r\n")},
        {"before tax neither 0 nor 1", linesWith(" - \r\n 1 ", " - \r\n 2 ")},
        {"up to below from", linesWith(" 0 \r\n - \r\n", " 5 \r\n 1 \r\n")},
        {"up to below 0", linesWith(" - \r\n", " -1 \r\n")},
        {"band from below 0", linesWith(" 1000.5 ", "-1000.5 ")},
        {"contribution from below 0", linesWith(" 0 \r\n - \r\n", "-1000000 \r\n - \r\n")},
        {"bands over the row limit", bandsOverTheLimit()},
        {"a name code beyond the last code point", linesWith(" 65 \r\n", " 1114112 \r\n")},
        {"a name code that is a surrogate", linesWith(" 65 \r\n", " 55357 \r\n")},
        {"a negative name code", linesWith(" 65 \r\n", " -65 \r\n")},
        {"a name over the length limit", nameOverTheLimit()},
        {"row count beyond the file", linesWith("TLM.tax-tables\r\n 1 ", "TLM.tax-tables\r\n 99 ")},
        {"negative row count", linesWith("TLM.tax-tables\r\n 1 ", "TLM.tax-tables\r\n -1 ")},
    };
    for (const DamagedTables& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings part before the tables is valid, so a Damaged outcome here comes from the
        // tables alone.
        const ReadResult read = ReadSettings(kSevenOnly + c.tables);
        EXPECT_EQ(read.outcome, ReadOutcome::Damaged);
    }
}

TEST(TaxTablesFileTest, ApplyingARecordSetsItsTables) {
    SettingsRecord record = recordWith({{Field::HoursPerDay, u"8"}, {Field::PayPerHour, u"10"}});
    record.taxTables = tablesOfTheLines();
    Calculator calculator;
    calculator.startUp();
    // ApplySettings puts the record's tables into the calculator and RecordOf reads them back out;
    // applying a record with empty tables empties the calculator's tables.
    ApplySettings(calculator, record);
    EXPECT_EQ(calculator.taxTables(), tablesOfTheLines());
    EXPECT_EQ(RecordOf(calculator).taxTables, tablesOfTheLines());
    // A file without tables clears them.
    ApplySettings(calculator, recordWith({{Field::HoursPerDay, u"8"}}));
    EXPECT_TRUE(calculator.taxTables().empty());
}

} // namespace
} // namespace tallimo
