#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/dialogs.h"

namespace tallimo {

// Dialogs that answer with paths set beforehand (nothing: the user cancels),
// count the questions and keep every message shown.
class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        FileReport report;
        MessageStyle style = MessageStyle::Information;
        bool operator==(const Message&) const = default;
    };

    std::optional<std::u16string> openAnswer;
    std::optional<std::u16string> saveAnswer;
    std::function<void()> whenAsked; // runs as a path dialog is shown
    std::vector<Message> messages;
    int openAsked = 0;
    int saveAsked = 0;

    // The same answer to the open and the save dialog.
    void answerBoth(const std::optional<std::u16string>& path) {
        openAnswer = path;
        saveAnswer = path;
    }

    // What the messages shown reported, in order.
    std::vector<FileReport::Event> events() const {
        std::vector<FileReport::Event> shown;
        for (const Message& message : messages) {
            shown.push_back(message.report.event);
        }
        return shown;
    }

    std::optional<std::u16string> askOpenPath() override { return ask(openAsked, openAnswer); }
    std::optional<std::u16string> askSavePath() override { return ask(saveAsked, saveAnswer); }

    void showMessage(const FileReport& report, MessageStyle style) override { messages.push_back({report, style}); }

private:
    std::optional<std::u16string> ask(int& asked, const std::optional<std::u16string>& answer) {
        ++asked;
        if (whenAsked) {
            whenAsked();
        }
        return answer;
    }
};

} // namespace tallimo
