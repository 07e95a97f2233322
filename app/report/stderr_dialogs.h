#pragma once

#include <QString>

#include "settings/dialogs.h"

namespace tallimo {

// The settings commands' dialogs for a program run from a terminal: no path
// is ever asked for, and each message the window would show in a box goes to
// standard error as one line, "tallimo: FILE: message".
class StderrDialogs final : public Dialogs {
public:
    // savePath is the path Save is given, as if chosen in its dialog.
    explicit StderrDialogs(QString file, std::optional<std::u16string> savePath = std::nullopt)
        : file_(std::move(file)), savePath_(std::move(savePath)) {}

    std::optional<std::u16string> askOpenPath() override { return std::nullopt; }
    std::optional<std::u16string> askSavePath() override { return savePath_; }
    void showMessage(const FileReport& report, MessageStyle style) override;
    // Whether a message went to standard error: the command failed.
    bool told() const { return told_; }

private:
    QString file_;
    std::optional<std::u16string> savePath_;
    bool told_ = false;
};

} // namespace tallimo
