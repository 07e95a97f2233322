#pragma once

#include <QString>

#include "settings/dialogs.h"

namespace tallimo {

// The settings commands' dialogs for a program run from a terminal: no path
// is ever asked for, and each message the window would show in a box goes to
// standard error as one line, "tallimo: FILE: message".
class StderrDialogs final : public Dialogs {
public:
    explicit StderrDialogs(QString file) : file_(std::move(file)) {}

    std::optional<std::u16string> askOpenPath() override { return std::nullopt; }
    std::optional<std::u16string> askSavePath() override { return std::nullopt; }
    void showMessage(const FileReport& report, MessageStyle style) override;

private:
    QString file_;
};

} // namespace tallimo
