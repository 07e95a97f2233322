#pragma once

#include <QString>

#include "settings/dialogs.h"

namespace tallimo::FileMessages {

// A message box's words.
struct Wording {
    QString title;
    QString text;
};

// What the window and the command line say of the Open and Save commands'
// report, in the user's language. A file that is missing, cannot be read at
// all or is larger than any settings file is an "Error Loading File"; one
// that was read but is not a settings file of this version is a loading
// error of the program.
Wording wordingOf(const FileReport& report);

// Why a save failed, as a sentence after "Can't save file.": the link and
// that it belongs to another user, another program's save, the backup that
// stays, or the system's reason.
QString whySaveFailed(const FileReport& report);

} // namespace tallimo::FileMessages
