/*
 * Checks arbitrary bytes against the settings reader in stages: first the read outcome and the
 * record alone, then, only when those pass, the whole open command through an edit sequence, whose
 * answer becomes the result. Each stage returns the first text describing what broke, so one
 * failure hides any later ones.
 */
#include "settings_file_property.h"

#include "edit_sequence.h"
#include "settings/settings_format.h"
#include "settings/windows_1252.h"

namespace tallimo {
namespace {

constexpr std::string_view kOurHeaderLines = "TLM.settings\r\nVersion:001003\r\n";

// Called only for a Loaded record; a character passes when mapping it to its Windows-1252 code and
// back gives the same character.
std::optional<std::string> brokenRecord(const SettingsRecord& record) {
    for (const std::u16string& text : record.texts) {
        for (const char16_t c : text) {
            if (Windows1252CharOf(Windows1252CodeOf(c)) != c) {
                return "a character was read that no code of the file stands for";
            }
        }
    }
    // Encoding the record and reading it again must give Loaded and an equal record, so the writer
    // accepts whatever the reader produces.
    const ReadResult again = ReadSettings(EncodeSettings(record));
    if (again.outcome != ReadOutcome::Loaded || again.record != record) {
        return "the record read does not survive being written and read again";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckSettingsFile(std::string_view bytes) {
    const ReadResult read = ReadSettings(bytes);
    if (read.outcome == ReadOutcome::WrongVersion && bytes.starts_with(kOurHeaderLines)) {
        return "a file with our header lines read as a wrong version";
    }
    if (read.outcome == ReadOutcome::Loaded) {
        if (auto broken = brokenRecord(read.record)) {
            return broken;
        }
        // Whatever follows the Off Tax line is not looked at.
        const ReadResult longer = ReadSettings(std::string(bytes) + "\nmore, 1.5, -\r\n");
        if (longer.outcome != ReadOutcome::Loaded || longer.record != read.record) {
            return "lines after the Off Tax line changed what was read";
        }
    } else if (read.record != SettingsRecord{}) {
        return "a file that was not read left a partial record";
    }
    EditSequence sequence;
    return sequence.loadFile(std::string(bytes));
}

} // namespace tallimo
