#include "ui/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "ui/file_messages.h"

namespace tallimo {
namespace {

// Both file dialogs start with the first filter in force, an empty name and
// no default suffix: the path is used exactly as the user gives it. Qt's own
// dialog is used on every desktop, since a native open dialog may insist on
// an existing file, while the open command tests for the file itself and
// tells the user when it is missing.
std::optional<std::u16string> askPath(QWidget* parent, const QString& title,
                                      QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Any name may be typed, an existing file's or not. A save asks before
    // it replaces a file (Qt's default for the save mode).
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(QtDialogs::kFilters);
    dialog.selectNameFilter(QtDialogs::kFilters.front());
    dialog.setDefaultSuffix(QString());
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? std::u16string() : files.front().toStdU16String();
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

std::optional<std::u16string> QtDialogs::askOpenPath() {
    return askPath(parent_, kOpenTitle, QFileDialog::AcceptOpen);
}

std::optional<std::u16string> QtDialogs::askSavePath() {
    return askPath(parent_, kSaveTitle, QFileDialog::AcceptSave);
}

void QtDialogs::showMessage(const FileReport& report, MessageStyle) {
    const FileMessages::Wording wording = FileMessages::wordingOf(report);
    // The answer is not used, so one OK button serves every style.
    QMessageBox box(QMessageBox::Information, wording.title, wording.text, QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace tallimo
