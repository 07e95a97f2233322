#include "ui/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tallimo {
namespace {

QString toQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The icon of a message box style: its bits 16, 32, 48 or 64.
QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

// Both settings dialogs start with the first filter in force, an empty name
// and no default suffix: the path is used exactly as the user gives it. Qt's
// own dialog is used on every desktop, since a native open dialog may insist
// on an existing file, while the open command tests for the file itself and
// tells the user when it is missing.
std::optional<std::u16string> QtDialogs::askPath(QWidget* parent, const QString& title, const QStringList& filters,
                                                 bool save, const QString& suffix) {
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Any name may be typed, an existing file's or not. A save asks before
    // it replaces a file (Qt's default for the save mode).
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
    return askPath(parent_, kOpenTitle, kFilters, false);
}

std::optional<std::u16string> QtDialogs::askSavePath() {
    return askPath(parent_, kSaveTitle, kFilters, true);
}

void QtDialogs::showMessage(std::u16string_view text, std::u16string_view title, int style) {
    // The answer is not used, so one OK button serves every style.
    QMessageBox box(iconOf(style), toQString(title), toQString(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace tallimo
