#include "ui/chart/chart_page.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>

#include "ui/chart/chart_figures.h"
#include "ui/chart/chart_painter.h"
#include "ui/chart/chart_texts.h"
#include "ui/print/printed_page.h"

namespace tallimo {
namespace {

constexpr int kPictureObject = QTextFormat::UserObject + 39;
constexpr int kWhichPicture = QTextFormat::UserProperty + 39;
enum Picture { Split, Curve };

// The pictures are drawn in units of a 96 dpi screen, whatever the
// device's resolution, so that lines and letters have the sizes they have
// on a screen.
double unitsPerPixel(const QPaintDevice* device) {
    return device != nullptr && device->logicalDpiX() > 0 ? device->logicalDpiX() / 96.0 : 1.0;
}

// The document's font in pixels of that screen.
QFont pictureFont(const QTextDocument& document) {
    QFont font = document.defaultFont();
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    font.setPixelSize(qRound(points * 96 / 72));
    return font;
}

// Draws the pictures of a page when the document lays them out or prints
// them. It lives as long as the document and keeps its own figures.
class PictureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    PictureObject(ChartFigures figures, QObject* parent) : QObject(parent), figures_(std::move(figures)) {}

    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        const double scale = unitsPerPixel(document->documentLayout()->paintDevice());
        // The width inside the page's margins, which printing sets on the
        // document's frame in pixels of a screen and the layout scales to
        // the device.
        const QTextFrameFormat frame = document->rootFrame()->frameFormat();
        double width = document->pageSize().width() > 0 ? document->pageSize().width() : document->textWidth();
        width -= (frame.leftMargin() + frame.rightMargin() + 2 * (frame.padding() + frame.border())) * scale;
        width = (width > 0 ? width : 640 * scale) / scale - 2;
        double height = width * 0.6;
        if (format.intProperty(kWhichPicture) == Split) {
            QImage probe(1, 1, QImage::Format_RGB32);
            height = ChartPainter::splitHeight(figures_, width, QFontMetricsF(pictureFont(*document), &probe)) + 4;
        }
        return QSizeF(width * scale, height * scale);
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                    const QTextFormat& format) override {
        const double scale = unitsPerPixel(painter->device());
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(scale, scale);
        painter->setFont(pictureFont(*document));
        const QRectF area(0, 0, rect.width() / scale, rect.height() / scale);
        const ChartColours colours = ChartColours::paper();
        ChartPainter chart(*painter, colours);
        if (format.intProperty(kWhichPicture) == Split)
            chart.paintSplit(figures_, area);
        else
            chart.paintCurve(figures_, area);
        painter->restore();
    }

private:
    ChartFigures figures_;
};

void addPicture(QTextCursor& cursor, const QString& heading, Picture which) {
    cursor.insertBlock();
    cursor.insertHtml(QStringLiteral("<h2>%1</h2>").arg(heading.toHtmlEscaped()));
    cursor.insertBlock();
    QTextCharFormat format;
    format.setObjectType(kPictureObject);
    format.setProperty(kWhichPicture, which);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

} // namespace

void ChartPage::addPictures(QTextDocument& page, const ChartFigures& figures) {
    page.documentLayout()->registerHandler(kPictureObject, new PictureObject(figures, &page));
    QTextCursor cursor(&page);
    cursor.movePosition(QTextCursor::End);
    addPicture(cursor, ChartTexts::splitName(), Split);
    addPicture(cursor, ChartTexts::curveName(), Curve);
}

void ChartPage::addPictures(QTextDocument& page, const Calculator& calculator) {
    addPictures(page, ChartFigures::of(calculator));
}

std::unique_ptr<QTextDocument> ChartPage::document(const ChartFigures& figures, const QDate& date) {
    const QString title = ChartTexts::windowTitle();
    std::unique_ptr<QTextDocument> page = PrintedPage::document(PrintedPage::heading(title, {}, date), title);
    addPictures(*page, figures);
    return page;
}

} // namespace tallimo

#include "chart_page.moc"
