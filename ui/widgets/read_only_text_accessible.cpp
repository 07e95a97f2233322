/*
 * Presents a read-only line edit or label to assistive tools as plain text. Text, length and
 * geometry come from content(), while caret, selection and hit-testing go to the line edit when
 * there is one. A label reports no caret and no selection, and finds positions by measuring its
 * aligned text. interface_cast hands out only the text interface, so a tool finds no editing
 * calls.
 */
#include "ui/widgets/read_only_text_accessible.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace tallimo {

ReadOnlyTextAccessible::ReadOnlyTextAccessible(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

ReadOnlyTextAccessible::ReadOnlyTextAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QLineEdit* ReadOnlyTextAccessible::box() const { return qobject_cast<QLineEdit*>(widget()); }

QLabel* ReadOnlyTextAccessible::label() const { return qobject_cast<QLabel*>(widget()); }

// The constructors take only a QLineEdit or a QLabel, so when the box cast fails the label cast
// holds.
QString ReadOnlyTextAccessible::content() const {
    if (const QLineEdit* edit = box()) {
        return edit->text();
    }
    return label()->text();
}

// The class has two bases, so the cast picks out the QAccessibleTextInterface part of this object.
void* ReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    // No EditableTextInterface: there is nothing here to edit.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReadOnlyTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    // Only a box can be selected; the selection calls do nothing on a label.
    state.selectableText = box() != nullptr;
    return state;
}

QString ReadOnlyTextAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        return content();
    }
    return QAccessibleWidget::text(type);
}

// endOffset is one past the last character: offsets 2 and 5 of "12345" give "345".
QString ReadOnlyTextAccessible::text(int startOffset, int endOffset) const {
    return content().mid(startOffset, endOffset - startOffset);
}

int ReadOnlyTextAccessible::characterCount() const { return static_cast<int>(content().size()); }

// A label has no caret, so it reports 0, and setting a position does nothing.
int ReadOnlyTextAccessible::cursorPosition() const {
    const QLineEdit* edit = box();
    return edit != nullptr ? edit->cursorPosition() : 0;
}

void ReadOnlyTextAccessible::setCursorPosition(int position) {
    if (QLineEdit* edit = box()) {
        edit->setCursorPosition(position);
    }
}

// There is at most one selection, index 0, and only in a box with selected text; otherwise both
// offsets are 0, an empty range.
void ReadOnlyTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    const QLineEdit* edit = box();
    if (selectionIndex == 0 && edit != nullptr && edit->hasSelectedText()) {
        *startOffset = edit->selectionStart();
        *endOffset = edit->selectionEnd();
    }
}

int ReadOnlyTextAccessible::selectionCount() const {
    const QLineEdit* edit = box();
    return edit != nullptr && edit->hasSelectedText() ? 1 : 0;
}

void ReadOnlyTextAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void ReadOnlyTextAccessible::removeSelection(int selectionIndex) {
    if (QLineEdit* edit = box(); edit != nullptr && selectionIndex == 0) {
        edit->deselect();
    }
}

void ReadOnlyTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // Selecting is reading, not editing: a tool may select to copy.
    if (QLineEdit* edit = box(); edit != nullptr && selectionIndex == 0) {
        // QLineEdit takes a start and a length, so offsets 1 and 4 select three characters.
        edit->setSelection(startOffset, endOffset - startOffset);
    }
}

QRect ReadOnlyTextAccessible::characterRect(int offset) const {
    const QString shown = content();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    const QFontMetrics metrics(widget()->font());
    // Measured from a place the widget knows: a box's caret, a label's
    // aligned text.
    QRect line;
    int from = 0;
    if (const QLineEdit* edit = box()) {
        line = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        from = edit->cursorPosition();
    } else {
        const QLabel* text = label();
        line = QStyle::alignedRect(text->layoutDirection(), text->alignment(),
                                   QSize(metrics.horizontalAdvance(shown), metrics.height()),
                                   text->contentsRect());
    }
    // The x is the reference point moved by the width of the text between it and offset: with the
    // caret at 3, offset 5 lies the width of characters 3 and 4 to its right. For a label the
    // reference is 0, the start of its aligned text.
    const int x = offset >= from ? line.x() + metrics.horizontalAdvance(shown.mid(from, offset - from))
                                 : line.x() - metrics.horizontalAdvance(shown.mid(offset, from - offset));
    const QRect character(x, line.y(), metrics.horizontalAdvance(shown.at(offset)), line.height());
    // Screen coordinates, the same ones offsetAtPoint compares a label's points against.
    return QRect(widget()->mapToGlobal(character.topLeft()), character.size());
}

// A box asks QLineEdit; a label tries each character's rectangle in turn, and -1 means the point
// is on none.
int ReadOnlyTextAccessible::offsetAtPoint(const QPoint& point) const {
    if (QLineEdit* edit = box()) {
        return edit->cursorPositionAt(edit->mapFromGlobal(point));
    }
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

void ReadOnlyTextAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // A box scrolls its text to keep the caret in view.
    if (QLineEdit* edit = box()) {
        // The end is shown first, then the start, so the start is in view when the two do not both
        // fit.
        edit->setCursorPosition(endIndex);
        edit->setCursorPosition(startIndex);
    }
}

// Offsets 0 through characterCount() are accepted, the end included; any other sets both bounds to
// -1.
QString ReadOnlyTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of the widget's own font and colours, which a tool reads from the widget.
    if (offset < 0 || offset > characterCount()) {
        *startOffset = -1;
        *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace tallimo
