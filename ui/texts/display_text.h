#pragma once

#include <QString>

#include <string>

namespace tallimo {

// A caption or text as a control shows it: CR LF becomes a line break. The
// window and the report both show the calculator's texts through it.
QString displayText(const std::u16string& text);

} // namespace tallimo
