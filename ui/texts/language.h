#pragma once

#include <QStringList>

namespace tallimo {

// The words of the program in the user's language. Words follow LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG, as Qt reads them; the numbers follow the
// regional format alone (systemSymbols). English is the program's own
// language and needs no translation.
namespace Language {

// Installs the program's translation into the running application, and
// Qt's own (the file dialog, the standard buttons, the help's headings)
// from Qt's installed translations. The translators belong to the
// application.
void install();

// The language whose translation the program shows for the languages
// the user reads, best first ("de", "fr_FR"...), as the name of a
// translation: the first that has one, or none where an English one comes
// first or the list starts with "C". Qt puts a "C" after a language it does
// not know; that one is passed over.
QString chosen(const QStringList& uiLanguages);

} // namespace Language

} // namespace tallimo
