#pragma once

#include <string_view>

namespace tallimo {

// The messages of the Open Settings and Save Settings commands, as the user
// reads them. A file that is missing, cannot be read at all or is larger
// than any settings file is an "Error Loading File"; one that was read but
// is not a settings file of this version is a loading error of the program.
inline constexpr std::u16string_view kFileNotFoundMessage = u"File can't be loaded. File not found.";
inline constexpr std::u16string_view kFileNotReadableMessage = u"File can't be loaded. File not readable.";
inline constexpr std::u16string_view kFileTooLargeMessage = u"File can't be loaded. The file is too large.";
inline constexpr std::u16string_view kFileErrorTitle = u"Error Loading File";
inline constexpr std::u16string_view kWrongVersionMessage = u"Can't load file, wrong File version.";
inline constexpr std::u16string_view kDamagedFileMessage = u"Can't load file, the file is damaged.";
inline constexpr std::u16string_view kLoadErrorTitle = u"Tallimo - Loading Error";
// A save in place that did not finish had left the file damaged, and the
// file was put back as it was before that save.
inline constexpr std::u16string_view kFileRestoredMessage =
    u"The last save of this file did not finish. Its earlier contents were put back.";
inline constexpr std::u16string_view kFileRestoredTitle = u"Tallimo - File Restored";
// The system's reason for the failure follows.
inline constexpr std::u16string_view kSaveFailedMessage = u"Can't save file. ";
inline constexpr std::u16string_view kSaveErrorTitle = u"Tallimo - Saving Error";

} // namespace tallimo
