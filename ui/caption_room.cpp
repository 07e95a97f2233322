/*
 * Derives a label's top margin from the tight bounds of its first line, setting its other margins
 * to zero.
 */
#include "ui/caption_room.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace tallimo {

void giveCaptionRoomAbove(QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QString firstLine = label.text().section(QLatin1Char('\n'), 0, 0);
    // The tight top is negative above the baseline: ascent 12 and top -14 give a rise of 2; top -9
    // gives -3, clamped to 0.
    const int rise = -(metrics.ascent() + metrics.tightBoundingRect(firstLine).top());
    label.setContentsMargins(0, std::max(rise, 0), 0, 0);
}

} // namespace tallimo
