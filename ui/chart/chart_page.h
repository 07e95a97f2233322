#pragma once

#include <QDate>

#include <memory>

class QTextDocument;

namespace tallimo {

class Calculator;
struct ChartFigures;

// The pictures on paper: each under its heading at the end of a page, as an
// object that the same painter draws as on screen, so that a PDF holds
// lines and text rather than an image. A picture that does not fit under
// the figures goes to the next page.
class ChartPage {
public:
    static void addPictures(QTextDocument& page, const ChartFigures& figures);
    static void addPictures(QTextDocument& page, const Calculator& calculator);

    // The Pay Chart window's page: the heading, then both pictures.
    static std::unique_ptr<QTextDocument> document(const ChartFigures& figures, const QDate& date);
};

} // namespace tallimo
