// Saves one version of a large settings file through the Save command and
// the real file layer: save_child PATH VERSION. The robustness test kills it
// at random moments.
#include <charconv>
#include <cstring>
#include <filesystem>

#include "large_settings.h"
#include "settings/settings_commands.h"
#include "support/scripted_dialogs.h"

int main(int argc, char** argv) {
    int version = 0;
    if (argc != 3 || std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), version).ec != std::errc{}) {
        return 2;
    }
    tallimo::Calculator calculator;
    calculator.startUp();
    tallimo::MakeLargeVersion(calculator, version);
    tallimo::ScriptedDialogs dialogs;
    dialogs.saveAnswer = std::filesystem::path(argv[1]).u16string();
    tallimo::SettingsCommands(calculator, dialogs).saveSettings();
    return dialogs.messages.empty() ? 0 : 1;
}
