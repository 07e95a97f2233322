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
        std::u16string text;
        std::u16string title;
        int style = 0;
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

    // The texts of the messages shown, in order.
    std::vector<std::u16string> texts() const {
        std::vector<std::u16string> shown;
        for (const Message& message : messages) {
            shown.push_back(message.text);
        }
        return shown;
    }

    std::optional<std::u16string> askOpenPath() override { return ask(openAsked, openAnswer); }
    std::optional<std::u16string> askSavePath() override { return ask(saveAsked, saveAnswer); }

    void showMessage(std::u16string_view text, std::u16string_view title, int style) override {
        messages.push_back({std::u16string(text), std::u16string(title), style});
    }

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
