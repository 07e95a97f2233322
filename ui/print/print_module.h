#pragma once

#include <QString>

#include <variant>

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace tallimo {

// Printing and its preview come from a module of their own,
// tallimo-print.so, loaded the first time the user asks for either: it is
// the only part of the program that needs Qt Print Support, which would
// otherwise be loaded, and slow, every start of the window.
namespace PrintModule {

// Lays page out on a printer.
using PagePainter = void(QTextDocument& page, QPagedPaintDevice& printer);
// Shows the print dialog ("tallimo_print") or the preview
// ("tallimo_print_preview") of page, under title, and lays the page out
// with paint where the user asks.
using Entry = void(QWidget* parent, QTextDocument& page, const QString& title, PagePainter* paint);

// Where the module is looked for. By default in the folder of the file
// that holds this code: the window module, which the build and the
// install put beside it.
void setFolder(const QString& folder);

// The entry of that name, or why printing is not available.
std::variant<Entry*, QString> entry(const char* name);

} // namespace PrintModule

} // namespace tallimo
