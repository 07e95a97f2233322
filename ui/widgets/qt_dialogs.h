#pragma once

#include <QString>
#include <QStringList>

#include "settings/dialogs.h"

class QWidget;

namespace tallimo {

// The questions of the settings commands asked with Qt's dialogs: a file
// dialog to open and one to save, and a message box.
class QtDialogs final : public Dialogs {
public:
    // The settings dialogs' titles and filters, in the user's words.
    static QString openTitle();
    static QString saveTitle();
    static QStringList filters();

    // The dialogs are modal to parent.
    explicit QtDialogs(QWidget* parent);

    // A path asked with the desktop's file dialog where it offers one, the
    // first of filters in force; nothing when the user cancelled. A save
    // dialog asks before it replaces a file; while the first filter is in
    // force, suffix is added to a name typed without one. The dialog starts
    // in folder, or where it chooses, with name proposed.
    static std::optional<std::u16string> askPath(QWidget* parent, const QString& title, const QStringList& filters,
                                                 bool save, const QString& suffix = QString(),
                                                 const QString& folder = QString(), const QString& name = QString());

    // The folder the open dialog starts in from now on.
    void setOpenFolder(const QString& folder) { openFolder_ = folder; }

    std::optional<std::u16string> askOpenPath() override;
    std::optional<std::u16string> askSavePath() override;
    void showMessage(const FileReport& report, MessageStyle style) override;

private:
    QWidget* parent_;
    QString openFolder_;
};

} // namespace tallimo
