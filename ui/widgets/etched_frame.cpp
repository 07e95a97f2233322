#include "ui/widgets/etched_frame.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/widgets/caption_room.h"

namespace tallimo {
namespace {

constexpr int kTitleLeft = 6;    // the caption's distance from the left edge
constexpr int kTitlePadding = 2; // the gap in the line on each side of it

} // namespace

EtchedFrame::EtchedFrame(QWidget* parent) : QWidget(parent) {}

void EtchedFrame::setTitle(const QString& title) {
    title_ = title;
    update();
}

QFont EtchedFrame::titleFont() const {
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    return bold;
}

QRect EtchedFrame::titleRect() const {
    const QFontMetrics metrics(titleFont());
    // A caption that rises above the font's ascent, as an accent over a
    // capital does, stands lower by as much, so that its top shows.
    return {kTitleLeft, captionRise(metrics, title_), metrics.horizontalAdvance(title_) + 2 * kTitlePadding,
            metrics.height()};
}

void EtchedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(titleFont());
    // The shadow line with the light line one pixel inside it, to the lower
    // right, looks cut into the surface.
    const QRect border = rect().adjusted(0, titleRect().top() + metrics.height() / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 0, 0));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    if (title_.isEmpty()) {
        return;
    }
    const QRect caption = titleRect();
    painter.fillRect(caption, palette().brush(backgroundRole()));
    painter.setFont(titleFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title_);
}

} // namespace tallimo
