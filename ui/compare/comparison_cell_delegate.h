#pragma once

#include <QStyledItemDelegate>

namespace tallimo {

// Draws a cell of the Compare window's table as its figure and, after it,
// its difference to the first column: the figures of a column stand
// right-aligned above each other, and so do the starts of the differences.
// The item's text, which assistive tools read, stays the two together.
class ComparisonCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kFigureRole = Qt::UserRole;
    static constexpr int kDifferenceRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The width of the widest difference in the index's column.
    static int differenceWidth(const QFontMetrics& metrics, const QModelIndex& index);
    // Room between a cell's text and the lines of the grid.
    static int cellPadding(const QFontMetrics& metrics);
};

} // namespace tallimo
