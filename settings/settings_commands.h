#pragma once

#include "model/calculator.h"
#include "settings/dialogs.h"

namespace tallimo {

class FileStore;

// The File menu's two commands: Open Settings and Save Settings.
class SettingsCommands {
public:
    // files defaults to the real file system.
    SettingsCommands(Calculator& calculator, Dialogs& dialogs, FileStore* files = nullptr);

    void openSettings(); // Ctrl+O
    void saveSettings(); // Ctrl+S

private:
    Calculator& calculator_;
    Dialogs& dialogs_;
    FileStore& files_;
};

} // namespace tallimo
