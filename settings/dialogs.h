#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tallimo {

// What the Open and Save commands tell the user: what happened, the
// system's reason where it gave one, and the paths involved. The window and
// the command line put it into words.
struct FileReport {
    enum class Event {
        FileNotFound,      // nothing at the path
        Folder,            // a folder at the path
        NotOrdinary,       // a fifo or a device at the path; it was not opened
        FileNotReadable,   // the file could not be read at all
        FileTooLarge,      // larger than any settings file
        WrongVersion,      // read, but not a settings file of this version
        Damaged,           // read, but not whole
        Restored,          // put back as it was before a save that did not finish
        OpenWhileSaving,   // another program went on saving it past the wait
        NoBackup,          // marked unfinished; paths: where its backup was looked for
        BackupKept,        // does not read; paths: the left-over backup beside it
        SaveFailed,        // reason: the system's
        SaveWhileSaving,   // another program went on saving it past the wait
        SaveBlockedByBackup, // paths: a backup of an earlier save that stays
        LinkRefused,       // paths: a link of another user on the way
        RecentFileGone,    // paths: a recent file that is no longer there
    };
    Event event = Event::SaveFailed;
    std::u16string reason{};
    std::vector<std::u16string> paths{};
    bool operator==(const FileReport&) const = default;
};

// The kind of message box: an information icon with one OK button.
enum class MessageStyle { Information };

// What the Open and Save commands ask of the user. The window supplies the
// real dialogs; tests supply scripted answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The path chosen in the open dialog, or nothing when the user cancelled.
    virtual std::optional<std::u16string> askOpenPath() = 0;
    // The path chosen in the save dialog (which has already confirmed the
    // replacement of an existing file), or nothing when the user cancelled.
    virtual std::optional<std::u16string> askSavePath() = 0;
    // A modal message box that words the report.
    virtual void showMessage(const FileReport& report, MessageStyle style) = 0;
};

} // namespace tallimo
