#include "ui/widgets/caption_room.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace tallimo {

int captionRise(const QFontMetrics& metrics, const QString& line) {
    // Only a letter outside ASCII can carry a mark over a capital: the
    // window's plain captions stay below the ascent in Tahoma at every
    // scale. Measuring a line's ink shapes it and loads its glyphs, which for
    // every caption would hold back the window's first appearance by
    // milliseconds.
    const bool plain = std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (plain) {
        return 0;
    }
    return std::max(0, -(metrics.ascent() + metrics.tightBoundingRect(line).top()));
}

void giveCaptionRoomAbove(QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QString firstLine = label.text().section(QLatin1Char('\n'), 0, 0);
    label.setContentsMargins(0, captionRise(metrics, firstLine), 0, 0);
}

} // namespace tallimo
