#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/dialogs.h"

namespace tallimo {

// Dialogs that answer with paths set beforehand and keep every message.
class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        std::u16string text;
        std::u16string title;
        int style = 0;
        bool operator==(const Message&) const = default;
    };

    std::optional<std::u16string> openAnswer; // nothing: the user cancels
    std::optional<std::u16string> saveAnswer;
    std::function<void()> whenAsked;          // runs as a path dialog is shown
    std::vector<Message> messages;
    int openAsked = 0;
    int saveAsked = 0;

    std::optional<std::u16string> askOpenPath() override {
        ++openAsked;
        if (whenAsked) {
            whenAsked();
        }
        return openAnswer;
    }

    std::optional<std::u16string> askSavePath() override {
        ++saveAsked;
        if (whenAsked) {
            whenAsked();
        }
        return saveAnswer;
    }

    void showMessage(std::u16string_view text, std::u16string_view title, int style) override {
        messages.push_back({std::u16string(text), std::u16string(title), style});
    }
};

} // namespace tallimo
