#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallimo {

// What the Open and Save commands ask of the user. The window supplies the
// real dialogs; tests supply scripted answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The path chosen in the open dialog, or nothing when the user cancelled.
    virtual std::optional<std::u16string> askOpenPath() = 0;
    // The path chosen in the save dialog (which has already confirmed the
    // replacement of an existing file), or nothing when the user cancelled.
    virtual std::optional<std::u16string> askSavePath() = 0;
    // A modal message box. Style 74 is an information icon with one OK button.
    virtual void showMessage(std::u16string_view text, std::u16string_view title,
                             int style) = 0;
};

inline constexpr int kMessageStyleInformation = 74;

} // namespace tallimo
