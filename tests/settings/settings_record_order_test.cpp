#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/calculator.h"
#include "settings/settings_format.h"
#include "settings/windows_1252.h"
#include "settings_test_support.h"

// The order of the records in a settings file. Files already written hold
// it, so it is written down here on its own, checked against a file the
// program wrote, and the writer and the reader are held to it.
namespace tallimo {
namespace {

constexpr Field kFileOrder[] = {
    Field::HoursPerDay,
    Field::DaysPerWeek,
    Field::WeeksPerYear,
    Field::HolidaysPerYear,
    Field::PayPerHour,
    Field::PayPerDay,
    Field::PayPerWeek,
    Field::PayPerMonth,
    Field::PayPerYear,
    Field::PayPerWeekAfterSaving,
    Field::PayPerMonthAfterSaving,
    Field::PayPerYearAfterSaving,
    Field::SavingPerWeek,
    Field::SavingPerMonth,
    Field::SavingPerYear,
    Field::Statistics,
    Field::BeforeTax,
    Field::TaxRate,
    Field::AfterTax,
};

std::optional<long long> numberIn(std::string_view line) {
    if (line.size() < 3 || line.front() != ' ' || line.back() != ' ') {
        return std::nullopt;
    }
    long long value = 0;
    const std::string_view digits = line.substr(1, line.size() - 2);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// The texts of a written file's records in the order they stand, taken
// apart line by line without the program's reader.
std::vector<std::u16string> recordTexts(std::string_view file) {
    std::vector<std::string_view> lines;
    while (!file.empty()) {
        const std::size_t end = file.find("\r\n");
        if (end == std::string_view::npos) {
            ADD_FAILURE() << "a line without CR LF";
            return {};
        }
        lines.push_back(file.substr(0, end));
        file.remove_prefix(end + 2);
    }
    std::vector<std::u16string> texts;
    std::size_t at = 2; // past the header lines
    for (std::size_t record = 0; record < std::size(kFileOrder); ++record) {
        const std::optional<long long> count = at < lines.size() ? numberIn(lines[at++]) : std::nullopt;
        if (!count || *count < 0 || at + static_cast<std::size_t>(*count) > lines.size()) {
            ADD_FAILURE() << "record " << record << " is not a count and its codes";
            return {};
        }
        std::u16string text;
        for (long long i = 0; i < *count; ++i) {
            const std::optional<long long> code = numberIn(lines[at++]);
            if (!code || *code < 0 || *code > 255) {
                ADD_FAILURE() << "record " << record << " holds a line that is not a code";
                return {};
            }
            text += Windows1252CharOf(static_cast<std::uint8_t>(*code));
        }
        texts.push_back(std::move(text));
    }
    EXPECT_EQ(lines.size(), at + 1) << "the Off Tax line follows the last record";
    return texts;
}

TEST(SettingsRecordOrder, TheStartUpFileHoldsTheFieldsInFileOrder) {
    Calculator calculator;
    calculator.startUp();
    const std::vector<std::u16string> texts = recordTexts(startUpFixture());
    ASSERT_EQ(texts.size(), std::size(kFileOrder));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(texts[i] == calculator.text(kFileOrder[i]))
            << "record " << i << " holds field " << indexOf(kFileOrder[i]);
    }
}

// "A" for the first record of the file, "B" for the second, and so on, so
// that fields whose start-up texts are equal can be told apart.
SettingsRecord lettersInFileOrder() {
    SettingsRecord record;
    for (std::size_t i = 0; i < std::size(kFileOrder); ++i) {
        record.texts[indexOf(kFileOrder[i])] = std::u16string(1, static_cast<char16_t>(u'A' + i));
    }
    record.offTax = true;
    return record;
}

std::string lettersFile() {
    std::string file(kHeaderLines);
    for (std::size_t i = 0; i < std::size(kFileOrder); ++i) {
        file += " 1 \r\n" + numberLine(static_cast<long long>('A' + i));
    }
    return file + " 1 \r\n";
}

TEST(SettingsRecordOrder, RecordsAreWrittenInFileOrderAndOffTaxComesLast) {
    EXPECT_EQ(EncodeSettings(lettersInFileOrder()), lettersFile());
}

TEST(SettingsRecordOrder, RecordsAreReadInFileOrder) {
    const ReadResult read = ReadSettings(lettersFile());
    ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(read.record, lettersInFileOrder());
}

} // namespace
} // namespace tallimo
