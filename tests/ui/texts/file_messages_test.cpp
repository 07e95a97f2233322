// The words of the Open and Save commands' messages, spelled out as the user
// reads them: a change to any of them shows here.
#include "ui/texts/file_messages.h"

#include <gtest/gtest.h>

namespace tallimo {
namespace {

using Event = FileReport::Event;

// One row of the wording table: the report handed to wordingOf, the title and text the user should
// see, kept as UTF-8 bytes and turned into QString only when compared, and a name that labels the
// test instance.
struct WordingCase {
    const char* name;
    FileReport report;
    const char* title;
    const char* text;
};

// GoogleTest calls this to print a failing parameter, so a failure shows only the case's name and
// not the raw bytes of its FileReport.
void PrintTo(const WordingCase& c, std::ostream* out) { *out << c.name; }

// Holds no state of its own; each instance receives one WordingCase through GetParam.
class FileMessageWording : public ::testing::TestWithParam<WordingCase> {};

// Both the title and the text must match exactly, so a change to a single word or stop in any
// message fails here.
TEST_P(FileMessageWording, TitleAndText) {
    const FileMessages::Wording wording = FileMessages::wordingOf(GetParam().report);
    EXPECT_EQ(wording.title, QString::fromUtf8(GetParam().title));
    EXPECT_EQ(wording.text, QString::fromUtf8(GetParam().text));
}

// Two places where a backup may be, given in this order; the NoBackup text quotes each one and
// joins them with "or" in the same order.
const std::vector<std::u16string> kPlaces{u"/home/a/.pay.tlm.tallimo-backup",
                                          u"/home/a/.local/state/tallimo/%2Fhome%2Fa%2Fpay.tlm.tallimo-backup"};
// A single backup path, used by the BackupKept and SaveBlockedByBackup cases.
const std::vector<std::u16string> kBackup{u"/home/a/.pay.tlm.tallimo-backup"};
// A name's byte that is not UTF-8 shows as the replacement character.
const std::vector<std::u16string> kLink{std::u16string(u"/tmp/offer") + char16_t(0xDCE9) + u".tlm"};

// The report braces give the event, then a detail text, then a list of paths, and {} leaves the
// detail empty. SaveFailed appends its detail right after "Can't save file. " and adds no stop.
// LinkRefused quotes the path and leaves out its "Permission denied" detail. The last argument
// names each instance after its name field, so every name must be unique and must be a valid test
// name.
INSTANTIATE_TEST_SUITE_P(
    Table, FileMessageWording,
    ::testing::Values(
        WordingCase{"NotFound", {Event::FileNotFound}, "Error Loading File", "File can't be loaded. File not found."},
        WordingCase{"NotOrdinary", {Event::NotOrdinary}, "Error Loading File",
                    "File can't be loaded. It is not an ordinary file."},
        WordingCase{"Folder", {Event::Folder}, "Error Loading File",
                    "File can't be loaded. It is a folder, not a settings file."},
        WordingCase{"NotReadable", {Event::FileNotReadable}, "Error Loading File",
                    "File can't be loaded. File not readable."},
        WordingCase{"TooLarge", {Event::FileTooLarge}, "Error Loading File",
                    "File can't be loaded. The file is too large."},
        WordingCase{"WrongVersion", {Event::WrongVersion}, "Tallimo - Loading Error",
                    "Can't load file, wrong File version."},
        WordingCase{"Damaged", {Event::Damaged}, "Tallimo - Loading Error", "Can't load file, the file is damaged."},
        WordingCase{"Restored", {Event::Restored}, "Tallimo - File Restored",
                    "The last save of this file did not finish. Its earlier contents were put back."},
        WordingCase{"OpenWhileSaving", {Event::OpenWhileSaving}, "Tallimo - Loading Error",
                    "Can't load file, another program is saving it."},
        WordingCase{"NoBackup", {Event::NoBackup, {}, kPlaces}, "Tallimo - Loading Error",
                    "Can't load file, its last save did not finish, and its backup is not at "
                    "\"/home/a/.pay.tlm.tallimo-backup\" or "
                    "\"/home/a/.local/state/tallimo/%2Fhome%2Fa%2Fpay.tlm.tallimo-backup\"."},
        WordingCase{"BackupKept", {Event::BackupKept, {}, kBackup}, "Tallimo - Loading Error",
                    "Can't load file, the file is damaged. The backup of a save that did not finish is left at "
                    "\"/home/a/.pay.tlm.tallimo-backup\"."},
        WordingCase{"SaveFailed", {Event::SaveFailed, u"No space left on device"}, "Tallimo - Saving Error",
                    "Can't save file. No space left on device"},
        WordingCase{"SaveWhileSaving", {Event::SaveWhileSaving}, "Tallimo - Saving Error",
                    "Can't save file. Another program is saving it."},
        WordingCase{"SaveBlockedByBackup", {Event::SaveBlockedByBackup, {}, kBackup}, "Tallimo - Saving Error",
                    "Can't save file. An earlier save of this file did not finish, and its backup is left at "
                    "\"/home/a/.pay.tlm.tallimo-backup\"."},
        WordingCase{"LinkRefused", {Event::LinkRefused, u"Permission denied", kLink}, "Tallimo - Saving Error",
                    "Can't save file. The link \"/tmp/offer\xEF\xBF\xBD.tlm\" belongs to another user."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo
