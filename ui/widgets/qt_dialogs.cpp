#include "ui/widgets/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "ui/texts/file_messages.h"

namespace tallimo {

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

// Both settings dialogs start with the first filter in force, an empty name
// and no default suffix: the path is used exactly as the user gives it. The
// desktop's own dialog is used where the platform offers one (a GTK or KDE
// platform theme, or a sandbox's portal), with the user's bookmarks, and
// Qt's own elsewhere (offscreen, a bare X server). Where the desktop's open
// dialog takes only an existing file, the open command's message for a
// missing one no longer arises from it.
std::optional<std::u16string> QtDialogs::askPath(QWidget* parent, const QString& title, const QStringList& filters,
                                                 bool save, const QString& suffix, const QString& folder) {
    QFileDialog dialog(parent, title);
    if (!folder.isEmpty()) {
        dialog.setDirectory(folder);
    }
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Any name may be typed, an existing file's or not. A save asks before
    // it replaces a file, once: the dialog asks, whichever it is (Qt's
    // default for the save mode).
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? std::u16string() : files.front().toStdU16String();
}

std::optional<std::u16string> QtDialogs::askOpenPath() {
    return askPath(parent_, kOpenTitle, kFilters, false, QString(), openFolder_);
}

std::optional<std::u16string> QtDialogs::askSavePath() {
    return askPath(parent_, kSaveTitle, kFilters, true);
}

void QtDialogs::showMessage(const FileReport& report, MessageStyle) {
    const FileMessages::Wording wording = FileMessages::wordingOf(report);
    // The answer is not used, so one OK button serves every style.
    QMessageBox box(QMessageBox::Information, wording.title, wording.text, QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace tallimo
