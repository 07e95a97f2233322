/*
 * Maps a FileReport's event to a message box title and text in the user's language. Paths carried
 * in the report are made readable and quoted before they go into the text. Every save failure
 * shares one sentence, "Can't save file.", followed by the reason whySaveFailed chooses for its
 * event.
 */
#include "ui/texts/file_messages.h"

#include <QStringList>

#include "settings/local_path.h"
#include "ui/texts/texts_tr.h"

namespace tallimo::FileMessages {
namespace {

QString fromUtf16(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The paths, each in quotes, joined by "or".
QString pathsOf(const FileReport& report) {
    // Each path is quoted, and several are joined by the translated " or ", as in "a.tlm" or
    // "b.tlm".
    QStringList paths;
    for (const std::u16string& path : report.paths) {
        paths.append(QLatin1Char('"') + fromUtf16(LocalPath::Readable(path)) + QLatin1Char('"'));
    }
    return paths.join(TextsTr::tr(" or "));
}

} // namespace

Wording wordingOf(const FileReport& report) {
    using Event = FileReport::Event;
    const QString fileError = TextsTr::tr("Error Loading File");
    const QString loadError = TextsTr::tr("Tallimo - Loading Error");
    const QString saveError = TextsTr::tr("Tallimo - Saving Error");
    switch (report.event) {
    case Event::FileNotFound:
        return {fileError, TextsTr::tr("File can't be loaded. File not found.")};
    case Event::Folder:
        return {fileError, TextsTr::tr("File can't be loaded. It is a folder, not a settings file.")};
    case Event::NotOrdinary:
        return {fileError, TextsTr::tr("File can't be loaded. It is not an ordinary file.")};
    case Event::FileNotReadable:
        return {fileError, TextsTr::tr("File can't be loaded. File not readable.")};
    case Event::FileTooLarge:
        return {fileError, TextsTr::tr("File can't be loaded. The file is too large.")};
    case Event::WrongVersion:
        return {loadError, TextsTr::tr("Can't load file, wrong File version.")};
    case Event::Damaged:
        return {loadError, TextsTr::tr("Can't load file, the file is damaged.")};
    case Event::Restored:
        return {TextsTr::tr("Tallimo - File Restored"),
                TextsTr::tr("The last save of this file did not finish. Its earlier contents were put back.")};
    case Event::OpenWhileSaving:
        return {loadError, TextsTr::tr("Can't load file, another program is saving it.")};
    case Event::NoBackup:
        return {loadError, TextsTr::tr("Can't load file, its last save did not finish, and its backup is not at %1.")
                               .arg(pathsOf(report))};
    case Event::BackupKept:
        return {loadError, TextsTr::tr("Can't load file, the file is damaged. The backup of a save that did not finish "
                                       "is left at %1.")
                               .arg(pathsOf(report))};
    // These four save events leave the switch and reach the save error below, which takes its
    // reason from whySaveFailed.
    case Event::SaveFailed:
    case Event::SaveWhileSaving:
    case Event::SaveBlockedByBackup:
    case Event::LinkRefused:
        break;
    case Event::RecentFileGone:
        // Reads paths.front(), so this event's report must carry at least one path.
        return {TextsTr::tr("Open Recent"), TextsTr::tr("%1 is gone. It has been taken off the list of recent files.")
                                                .arg(fromUtf16(LocalPath::Readable(report.paths.front())))};
    }
    // Also reached by any event not returned from above.
    return {saveError, TextsTr::tr("Can't save file. %1").arg(whySaveFailed(report))};
}

QString whySaveFailed(const FileReport& report) {
    using Event = FileReport::Event;
    switch (report.event) {
    case Event::SaveWhileSaving:
        return TextsTr::tr("Another program is saving it.");
    case Event::SaveBlockedByBackup:
        return TextsTr::tr("An earlier save of this file did not finish, and its backup is left at %1.")
            .arg(pathsOf(report));
    case Event::LinkRefused:
        return TextsTr::tr("The link %1 belongs to another user.").arg(pathsOf(report));
    default:
        // SaveFailed and any other event give the system's reason as the report carries it.
        return fromUtf16(report.reason);
    }
}

} // namespace tallimo::FileMessages
