#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/calculator.h"
#include "settings/dialogs.h"

namespace tallimo {

class FileStore;

// The File menu's two commands: Open Settings and Save Settings. A path is
// UTF-16 text in which a byte of the file's name that is not UTF-8 is kept
// as U+DC80..U+DCFF (see LocalPath), so that it names the very file.
class SettingsCommands {
public:
    // files defaults to the real file system.
    SettingsCommands(Calculator& calculator, Dialogs& dialogs, FileStore* files = nullptr);

    // Holds Updating from before the dialog until the end. A file is applied
    // only when it has been read and checked completely, and the results
    // shown are then recalculated from the loaded inputs; every failure after
    // a path was chosen is shown, and Cancel is silent. A file put back from
    // the backup of a save that did not finish is loaded with a message that
    // says so. Updating is 0 on every way out.
    void openSettings(); // Ctrl+O
    // Opens the file at path as Open Settings opens the path chosen in its
    // dialog, with the same checks and messages: for a file named when the
    // program starts. An empty path names no file and is not found. True
    // when the file was loaded.
    bool openSettingsFile(const std::u16string& path);
    // Replaces the chosen file all or nothing; a failure is shown with the
    // system's reason and leaves the old file as it was.
    void saveSettings(); // Ctrl+S

    // Called with the path of each file loaded or saved, once the title
    // names it: the window keeps the files it opened recently.
    void setFileUsed(std::function<void(const std::u16string& path)> fileUsed) { fileUsed_ = std::move(fileUsed); }

private:
    // The open command after a path was chosen; the caller holds Updating.
    bool load(const std::u16string& path);
    // Shows the report; false, for the command that failed.
    bool tell(const FileReport& report);
    void showFileInTitle(const std::u16string& path);

    Calculator& calculator_;
    Dialogs& dialogs_;
    FileStore& files_;
    std::function<void(const std::u16string& path)> fileUsed_;
};

} // namespace tallimo
