#pragma once

#include <QStyledItemDelegate>

namespace tallimo {

// Edits a cell of the tax tables as a line of text, which the model reads
// in the regional format, and puts every keystroke into the model at once
// so that the figures follow it. A cell that breaks a rule is framed.
// Each cell is wide enough for its text in the editor too. Escape closes the
// window from a cell as from any other control: what was typed is in force.
class TaxCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};

} // namespace tallimo
