/*
 * Paints each comparison cell as a right-aligned figure followed by a left-aligned difference,
 * where every cell reserves its column's widest difference so that figures and differences line up
 * down the column. paint lets the style draw the background, selection and focus with the text
 * cleared, then draws both parts inside the style's text rectangle narrowed by padding. sizeHint
 * keeps the base hint's margins and height but swaps the item text's width for these parts.
 */
#include "ui/compare/comparison_cell_delegate.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace tallimo {

// Reads every row of the column on each call, so each paint and each size hint costs one pass over
// the rows; an empty column gives 0.
int ComparisonCellDelegate::differenceWidth(const QFontMetrics& metrics, const QModelIndex& index) {
    const QAbstractItemModel* model = index.model();
    int width = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString difference = model->index(row, index.column()).data(kDifferenceRole).toString();
        width = std::max(width, metrics.horizontalAdvance(difference));
    }
    return width;
}

int ComparisonCellDelegate::cellPadding(const QFontMetrics& metrics) {
    // Applied on both sides of the text.
    return metrics.averageCharWidth() / 2;
}

void ComparisonCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The background, the selection and the focus as the style draws them; the text here.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const int padding = cellPadding(item.fontMetrics);
    const QRect text =
        style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(padding, 0, -padding, 0);
    const int differences = differenceWidth(item.fontMetrics, index);
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active)  ? QPalette::Active
                                                                              : QPalette::Inactive;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                    : QPalette::Text));
    // With a text rectangle whose right edge is 99 and a widest difference of 30, the figure ends
    // at 69 and the difference box covers 70 to 99.
    painter->drawText(text.adjusted(0, 0, -differences, 0), Qt::AlignRight | Qt::AlignVCenter,
                      index.data(kFigureRole).toString());
    painter->drawText(QRect(text.right() + 1 - differences, text.top(), differences, text.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, index.data(kDifferenceRole).toString());
    painter->restore();
}

QSize ComparisonCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The item's whole text gives the margins and the height; the width is
    // its figure's and the column's widest difference.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics& metrics = item.fontMetrics;
    // The base hint already counts the item text's width, so that width comes off again.
    size.rwidth() += metrics.horizontalAdvance(index.data(kFigureRole).toString()) +
                     differenceWidth(metrics, index) - metrics.horizontalAdvance(item.text) +
                     2 * cellPadding(metrics);
    return size;
}

} // namespace tallimo
