#pragma once

#include <QString>

class QFontMetrics;
class QLabel;

namespace tallimo {

// How far a line of text rises above the font's ascent, in pixels, as an
// accent over a capital does ("É"); 0 where it stays below.
int captionRise(const QFontMetrics& metrics, const QString& line);

// A caption stands at the top of its label. Where its first line rises
// above the font's ascent, the caption moves down inside its label by as
// much, so that its top is not cut off; other captions keep their place.
// Call it after each new text.
void giveCaptionRoomAbove(QLabel& label);

} // namespace tallimo
