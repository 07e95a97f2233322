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
    static inline const QString kOpenTitle = QStringLiteral("Load Tallimo Settings");
    static inline const QString kSaveTitle = QStringLiteral("Save Tallimo Settings");
    static inline const QStringList kFilters = {QStringLiteral("TLM settings (*.tlm)"),
                                                QStringLiteral("All Files (*)")};

    // The dialogs are modal to parent.
    explicit QtDialogs(QWidget* parent);

    std::optional<std::u16string> askOpenPath() override;
    std::optional<std::u16string> askSavePath() override;
    void showMessage(const FileReport& report, MessageStyle style) override;

private:
    QWidget* parent_;
};

} // namespace tallimo
