#pragma once

#include <QAccessibleWidget>

class QLabel;
class QLineEdit;

namespace tallimo {

// How an assistive tool sees a text that the window shows and nobody types
// into: a ResultBox or a FigureLabel. It reads the text, and a box's caret
// and selection, through the text interface; it finds no editable text: the
// state is read-only and not editable, and a write (AT-SPI's
// SetTextContents, InsertText...) fails as one the object does not offer.
class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyTextAccessible(QLineEdit* box);
    explicit ReadOnlyTextAccessible(QLabel* label);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString content() const;
    QLineEdit* box() const;
    QLabel* label() const;
};

} // namespace tallimo
