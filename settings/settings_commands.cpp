#include "settings/settings_commands.h"

#include <optional>

#include "settings/file_store.h"
#include "settings/local_path.h"
#include "settings/settings_format.h"
#include "settings/system_file_store.h"

namespace tallimo {
namespace {

FileStore& systemFiles() {
    static SystemFileStore files;
    return files;
}

std::optional<std::u16string> chosen(std::optional<std::u16string> path) {
    if (!path || path->empty()) {
        return std::nullopt;
    }
    return path;
}

} // namespace

SettingsCommands::SettingsCommands(Calculator& calculator, Dialogs& dialogs, FileStore* files)
    : calculator_(calculator), dialogs_(dialogs), files_(files ? *files : systemFiles()) {}

void SettingsCommands::openSettings() {
    const Calculator::UpdatingHold hold = calculator_.holdUpdating();

    const std::optional<std::u16string> path = chosen(dialogs_.askOpenPath());
    if (!path) {
        return;
    }
    load(*path);
}

bool SettingsCommands::openSettingsFile(const std::u16string& path) {
    const Calculator::UpdatingHold hold = calculator_.holdUpdating();
    return load(path);
}

bool SettingsCommands::load(const std::u16string& path) {
    using Event = FileReport::Event;
    const FileReadResult file = files_.readFile(path, kSettingsFileLimit);
    switch (file.status) {
    case FileReadResult::Status::Read:
        break;
    case FileReadResult::Status::NotFound:
        return tell({Event::FileNotFound});
    case FileReadResult::Status::NotOrdinary:
        return tell({Event::NotOrdinary});
    case FileReadResult::Status::Folder:
        return tell({Event::Folder});
    case FileReadResult::Status::NotReadable:
        return tell({Event::FileNotReadable});
    case FileReadResult::Status::TooLarge:
        return tell({Event::FileTooLarge});
    }
    const bool restored = file.unfinished && file.unfinished->event == Event::Restored;
    if (restored) {
        tell({Event::Restored});
    }
    const ReadResult read = ReadSettings(file.bytes);
    if (read.outcome == ReadOutcome::Loaded) {
        ApplySettings(calculator_, read.record);
        showFileInTitle(path);
        return true;
    }
    // A file that does not read may be one that a save left unfinished.
    if (file.unfinished && !restored) {
        return tell(*file.unfinished);
    }
    return tell({read.outcome == ReadOutcome::WrongVersion ? Event::WrongVersion : Event::Damaged});
}

void SettingsCommands::saveSettings() {
    const std::optional<std::u16string> path = chosen(dialogs_.askSavePath());
    if (!path) {
        return;
    }
    const FileWriteResult written = files_.writeFile(*path, WriteSettings(calculator_));
    if (written.written) {
        showFileInTitle(*path);
    } else {
        tell({written.failure, written.reason, written.paths});
    }
}

bool SettingsCommands::tell(const FileReport& report) {
    dialogs_.showMessage(report, MessageStyle::Information);
    return false;
}

// After a load or a save the title names the file, and the next
// recalculation marks it as changed. A title is one line: a line break in
// the name shows as a blank, and a byte of a name that is not UTF-8 as the
// replacement character.
void SettingsCommands::showFileInTitle(const std::u16string& path) {
    const std::u16string name = LocalPath::Readable(LocalPath::FileNameOf(path));
    std::u16string shown;
    shown.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool lineBreak = name[i] == u'\r' || name[i] == u'\n';
        if (name[i] == u'\r' && i + 1 < name.size() && name[i + 1] == u'\n') {
            ++i; // CR LF is one line break
        }
        shown += lineBreak ? u' ' : name[i];
    }
    calculator_.setTitleName(shown);
    calculator_.markTitleOnNextRecalculation();
    if (fileUsed_) {
        fileUsed_(path);
    }
}

} // namespace tallimo
