#pragma once

#include <QString>

#include <memory>
#include <optional>

class QDate;
class QPagedPaintDevice;
class QTextDocument;

namespace tallimo {

// A page to hand over, laid out from HTML in a QTextDocument: its text stays
// text in a PDF (found by a search, copied as text), black on white with
// ruled tables, so that it reads as well from a black-and-white printer.
namespace PrintedPage {

// The heading every page starts with: title, then the settings file's
// name when there is one, then the date in the regional long format.
QString heading(const QString& title, const QString& fileName, const QDate& date);
// A ruled table's opening tag.
QString tableStart();

std::unique_ptr<QTextDocument> document(const QString& html, const QString& title);

// Prints the document on device (a printer, or a PDF writer).
void print(QTextDocument& document, QPagedPaintDevice& device);

// The document as the bytes of a PDF on the regional paper size.
QByteArray pdf(QTextDocument& document);

// Writes the document as a PDF at path as a settings file is written: a
// whole new file renamed into place, by the same rule for links. Nothing,
// or why it could not be written, as a save says it (whySaveFailed).
std::optional<QString> writePdf(QTextDocument& document, const QString& path);

} // namespace PrintedPage

} // namespace tallimo
