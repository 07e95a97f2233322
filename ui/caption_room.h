#pragma once

class QLabel;

namespace tallimo {

// A caption stands at the top of its label. Where its first line rises
// above the font's ascent, as an accent over a capital does ("É"), the
// caption moves down inside its label by as much, so that its top is not
// cut off; other captions keep their place. Call it after each new text.
void giveCaptionRoomAbove(QLabel& label);

} // namespace tallimo
