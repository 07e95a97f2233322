/*
 * Builds the page to hand over: an HTML heading and a ruled-table tag for callers to compose, and
 * a QTextDocument set up for black, unshaped, word-wrapped text. That document then goes out in
 * one of two ways. It is printed on any paged device, or turned into PDF bytes on the regional
 * paper. writePdf stores those bytes through the settings file store and turns a failure into the
 * wording a save gets.
 */
#include "ui/print/printed_page.h"

#include <QBuffer>
#include <QDate>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>

#include <string_view>

#include "settings/system_file_store.h"
#include "ui/print/print_tr.h"
#include "ui/texts/file_messages.h"

namespace tallimo {
namespace {

// Letter where the region measures in inches, A4 elsewhere.
QPageSize regionalPaper() {
    // Only the US imperial system picks Letter; metric regions and the UK imperial system get A4.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

} // namespace

QString PrintedPage::heading(const QString& title, const QString& fileName, const QDate& date) {
    // Title, file name and date are all HTML-escaped, so a name such as "a<b" prints as typed
    // rather than as markup.
    QString html = QStringLiteral("<h1>%1</h1><p>").arg(title.toHtmlEscaped());
    // With an empty file name the line is left out, and the date follows the title directly.
    if (!fileName.isEmpty()) {
        html += PrintTr::tr("File: %1").arg(fileName.toHtmlEscaped()) + QStringLiteral("<br>");
    }
    html += PrintTr::tr("Date: %1").arg(QLocale().toString(date, QLocale::LongFormat).toHtmlEscaped());
    return html + QStringLiteral("</p>");
}

QString PrintedPage::tableStart() {
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                          "style=\"border-collapse: collapse; border-color: black;\">");
}

std::unique_ptr<QTextDocument> PrintedPage::document(const QString& html, const QString& title) {
    auto document = std::make_unique<QTextDocument>();
    document->setMetaInformation(QTextDocument::DocumentTitle, title);
    // Black on white whatever the desktop's colours are.
    document->setDefaultStyleSheet(QStringLiteral("body, td, th { color: black; } "
                                                  "th { text-align: left; } "
                                                  "h2 { margin-top: 14px; }"));
    // Letters stay letters: a ligature ("ff" as one glyph) would keep a
    // search for "Off Tax" from finding it.
    QFont font = document->defaultFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    document->setDefaultFont(font);
    // A figure is one word: a narrow column breaks between words, never
    // inside a number.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    // The HTML is set last because the default style sheet applies only to HTML set after it.
    document->setHtml(html);
    return document;
}

void PrintedPage::print(QTextDocument& document, QPagedPaintDevice& device) { document.print(&device); }

QByteArray PrintedPage::pdf(QTextDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer is scoped to this block so that it is gone, and all it writes into the buffer
        // is done, before bytes is returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("Tallimo"));
        // Portrait, with 20 mm margins on all four sides of the regional paper.
        writer.setPageLayout(QPageLayout(regionalPaper(), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        print(document, writer);
    }
    return bytes;
}

std::optional<QString> PrintedPage::writePdf(QTextDocument& document, const QString& path) {
    const QByteArray bytes = pdf(document);
    SystemFileStore files;
    const FileWriteResult result = files.writeFile(
        path.toStdU16String(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // On success there is no message; on failure the result's kind, reason and paths become the
    // text returned.
    if (result.written) {
        return std::nullopt;
    }
    return FileMessages::whySaveFailed({result.failure, result.reason, result.paths});
}

} // namespace tallimo
