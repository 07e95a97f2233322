#include "ui/widgets/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "ui/texts/file_messages.h"
#include "ui/widgets/widgets_tr.h"

namespace tallimo {

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

// Both settings dialogs start with the first filter in force and an empty
// name; a name saved under it without a suffix gets ".tlm", and under "All
// Files" the path is used exactly as the user gives it. The
// desktop's own dialog is used where the platform offers one (a GTK or KDE
// platform theme, or a sandbox's portal), with the user's bookmarks, and
// Qt's own elsewhere (offscreen, a bare X server). Where the desktop's open
// dialog takes only an existing file, the open command's message for a
// missing one no longer arises from it.
std::optional<std::u16string> QtDialogs::askPath(QWidget* parent, const QString& title, const QStringList& filters,
                                                 bool save, const QString& suffix, const QString& folder,
                                                 const QString& name) {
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
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(filter == filters.front() ? suffix : QString());
    });
    if (!name.isEmpty()) {
        dialog.selectFile(name);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? std::u16string() : files.front().toStdU16String();
}

QString QtDialogs::openTitle() { return WidgetsTr::tr("Load Tallimo Settings"); }
QString QtDialogs::saveTitle() { return WidgetsTr::tr("Save Tallimo Settings"); }
QStringList QtDialogs::filters() { return {WidgetsTr::tr("TLM settings (*.tlm)"), WidgetsTr::tr("All Files (*)")}; }

std::optional<std::u16string> QtDialogs::askOpenPath() {
    return askPath(parent_, openTitle(), filters(), false, QString(), openFolder_);
}

std::optional<std::u16string> QtDialogs::askSavePath() { return askPath(parent_, saveTitle(), filters(), true, QStringLiteral("tlm")); }

void QtDialogs::showMessage(const FileReport& report, MessageStyle) {
    const FileMessages::Wording wording = FileMessages::wordingOf(report);
    // The answer is not used, so one OK button serves every style.
    QMessageBox box(QMessageBox::Information, wording.title, wording.text, QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace tallimo
