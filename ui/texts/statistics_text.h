#pragma once

#include <QString>

#include <string>

namespace tallimo {

// The statistics box's text as the user reads it. The calculator writes its
// lines in English, and so they are kept in a settings file; each line's
// label is shown in the user's words, its figure as written. A line of
// another kind (a file edited by hand) shows as it stands. CR LF becomes a
// line break, as displayText makes it.
QString statisticsText(const std::u16string& text);

} // namespace tallimo
