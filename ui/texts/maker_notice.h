#pragma once

#include <QString>

namespace tallimo {

// The maker's one-line notice (the title after "TLM1.3 - ") and addresses.
// The addresses lie in a reserved example domain.
inline QString makerNotice() { return QStringLiteral("\u00A9 2026 Tallimo"); }
inline QString makerWebAddress() { return QStringLiteral("www.tallimo.example"); }
inline QString makerEmailAddress() { return QStringLiteral("info@tallimo.example"); }

} // namespace tallimo
