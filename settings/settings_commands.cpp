#include "settings/settings_commands.h"

#include <optional>

#include "settings/command_messages.h"
#include "settings/file_io.h"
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
    const FileReadResult file = files_.readFile(path, kSettingsFileLimit);
    switch (file.status) {
    case FileReadResult::Status::Read:
        break;
    case FileReadResult::Status::NotFound:
    case FileReadResult::Status::NotOrdinary:
        showLoadError(kFileNotFoundMessage, kFileErrorTitle);
        return false;
    case FileReadResult::Status::NotReadable:
        showLoadError(kFileNotReadableMessage, kFileErrorTitle);
        return false;
    case FileReadResult::Status::TooLarge:
        showLoadError(kFileTooLargeMessage, kFileErrorTitle);
        return false;
    }
    if (file.restored) {
        dialogs_.showMessage(kFileRestoredMessage, kFileRestoredTitle, kMessageStyleInformation);
    }
    const ReadResult read = ReadSettings(file.bytes);
    switch (read.outcome) {
    case ReadOutcome::WrongVersion:
        showLoadError(kWrongVersionMessage, kLoadErrorTitle);
        return false;
    case ReadOutcome::Damaged:
        showLoadError(kDamagedFileMessage, kLoadErrorTitle);
        return false;
    case ReadOutcome::Loaded:
        ApplySettings(calculator_, read.record);
        showFileInTitle(path);
        return true;
    }
    return false;
}

void SettingsCommands::saveSettings() {
    const std::optional<std::u16string> path = chosen(dialogs_.askSavePath());
    if (!path) {
        return;
    }
    const FileWriteResult written = files_.writeFile(*path, WriteSettings(calculator_));
    if (!written.written) {
        dialogs_.showMessage(std::u16string(kSaveFailedMessage) + written.reason, kSaveErrorTitle,
                             kMessageStyleInformation);
        return;
    }
    showFileInTitle(*path);
}

void SettingsCommands::showLoadError(std::u16string_view text, std::u16string_view title) {
    dialogs_.showMessage(text, title, kMessageStyleInformation);
}

// After a load or a save the title names the file, and the next
// recalculation marks it as changed. A title is one line: a line break in
// the name shows as a blank, and a byte of a name that is not UTF-8 as the
// replacement character.
void SettingsCommands::showFileInTitle(const std::u16string& path) {
    const std::u16string name = LocalPath::Readable(FileIO::FileNameOf(path));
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
}

} // namespace tallimo
