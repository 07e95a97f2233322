#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/dialogs.h"

namespace tallimo {

// Dialogs that answer every question with the path set beforehand (nothing:
// the user cancels) and keep the messages shown.
class AnsweringDialogs : public Dialogs {
public:
    struct Message {
        std::u16string text;
        std::u16string title;
        bool operator==(const Message&) const = default;
    };

    std::optional<std::u16string> path;
    std::vector<Message> messages;

    std::optional<std::u16string> askOpenPath() override { return path; }
    std::optional<std::u16string> askSavePath() override { return path; }
    void showMessage(std::u16string_view text, std::u16string_view title, int) override {
        messages.push_back({std::u16string(text), std::u16string(title)});
    }
};

} // namespace tallimo
