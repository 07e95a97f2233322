#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/calculator.h"
#include "model/field.h"

namespace tallimo {

// The order in which a settings file keeps the field texts, and in which a
// load assigns them. Files already written hold this order, so it stays as
// it is whatever the order of Field.
inline constexpr std::array<Field, kFieldCount> kRecordOrder = {
    Field::HoursPerDay, Field::DaysPerWeek, Field::WeeksPerYear, Field::HolidaysPerYear,
    Field::PayPerHour, Field::PayPerDay, Field::PayPerWeek, Field::PayPerMonth, Field::PayPerYear,
    Field::PayPerWeekAfterSaving, Field::PayPerMonthAfterSaving, Field::PayPerYearAfterSaving,
    Field::SavingPerWeek, Field::SavingPerMonth, Field::SavingPerYear,
    Field::Statistics, Field::BeforeTax, Field::TaxRate, Field::AfterTax,
};

// Every field has one record.
static_assert([] {
    std::array<int, kFieldCount> records{};
    for (const Field field : kRecordOrder) {
        ++records[static_cast<std::size_t>(indexOf(field))];
    }
    for (const int count : records) {
        if (count != 1) {
            return false;
        }
    }
    return true;
}());

// Everything a settings file holds: the nineteen field texts, by field, the
// value of Off Tax, the tax tables and the pay terms.
struct SettingsRecord {
    std::array<std::u16string, kFieldCount> texts;
    bool offTax = false;
    TaxTables taxTables;
    PayTerms payTerms;

    bool operator==(const SettingsRecord&) const = default;
};

enum class ReadOutcome {
    Loaded,       // the whole file was read; the record is complete
    WrongVersion, // the first or second line is not ours
    Damaged,      // the file ends early or holds something that is not a usable number
};

struct ReadResult {
    ReadOutcome outcome = ReadOutcome::Damaged;
    SettingsRecord record; // filled only when the outcome is Loaded
};

// The longest text a field takes: the boxes accept no more, and a file
// with a longer text is damaged. At this length every file the program
// writes stays within the size that it reads (kSettingsFileLimit).
inline constexpr std::size_t kFieldTextLimit = 200'000;

inline constexpr std::string_view kSettingsHeader = "TLM.settings";
inline constexpr std::string_view kSettingsVersion = "Version:001003";
// The line after the Off Tax line behind which the tax tables follow. Older
// readers stop at the Off Tax line, so they open such a file with its flat
// rate.
inline constexpr std::string_view kTaxTablesMarker = "TLM.tax-tables";
// The line behind which the pay terms and who pays each contribution follow,
// after the tax tables when there are any. Readers that know only the
// tables stop before it.
inline constexpr std::string_view kPayTermsMarker = "TLM.pay-terms";

// The record of the calculator's fields as they stand.
SettingsRecord RecordOf(const Calculator& calculator);

// The bytes of a settings file: the two header lines, a count line and one
// code line per character for each field in record order, then the Off Tax
// line. Tax tables, when there are any, follow behind kTaxTablesMarker: the
// number of bands, each band's "from" and rate, the number of
// contributions, and each one's rate, "from", "up to" ("-" for none),
// before tax (1 or 0) and name as a field record, except that a character
// the 8-bit set lacks is written as its code point (256 or more, one line
// whatever its size) rather than as "?". The pay terms, when they are not
// twelve payments with nothing on top or a contribution is the employer's,
// follow behind kPayTermsMarker: the payments per year, the number of extra
// payments, each one's value, percentage (1 or 0) and name as the tables'
// names are written, then the number of contributions and for each whether
// the employer pays it (1 or 0). Every line ends with
// CR LF; a number line is a blank (or "-"), the digits with "." as the
// decimal point, and a blank.
std::string EncodeSettings(const SettingsRecord& record);
std::string WriteSettings(const Calculator& calculator);

// Reads the bytes of a settings file without touching any field. A text
// longer than kFieldTextLimit makes the file damaged. Besides
// what EncodeSettings writes, it takes hand-edited files: an item ends at
// CR LF, a lone LF or a comma, blanks and tabs around it are dropped, numbers
// may carry a sign, and a count of 0 or less is the empty text. Anything
// after the Off Tax line but the tax tables and the pay terms is ignored;
// tables or terms that cannot be read, or that CheckTables or CheckPayTerms
// refuse, make the file damaged. Linear in the size of the bytes.
ReadResult ReadSettings(std::string_view bytes);

// Puts a record into the calculator as a load does: the texts in record
// order (under the record's tax tables), then the value of Off Tax, then a
// recalculation of the results from them. Each assignment runs its field's
// change handler before the next one is made.
void ApplySettings(Calculator& calculator, const SettingsRecord& record);

} // namespace tallimo
