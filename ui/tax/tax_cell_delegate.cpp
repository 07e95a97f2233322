#include "ui/tax/tax_cell_delegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

#include "ui/tax/tax_table_model.h"

namespace tallimo {
namespace {

// What a figure needs at least, so that a column does not jump while typing.
const QString kWidestFigure = QStringLiteral("000,000.00");

} // namespace

QWidget* TaxCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>());
    editor->setPlaceholderText(index.data(TaxTableModel::PlaceholderRole).toString());
    editor->setAccessibleName(index.data(Qt::AccessibleDescriptionRole).toString());
    connect(editor, &QLineEdit::textEdited, this, [this, editor] {
        // The const_cast is Qt's own idiom: commitData takes the editor.
        emit const_cast<TaxCellDelegate*>(this)->commitData(editor);
    });
    return editor;
}

void TaxCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QLineEdit*>(editor);
    // The model tells the view of every change, the one just typed too:
    // setting the same text again would move the cursor to the end.
    const QString text = index.data(Qt::EditRole).toString();
    if (box->text() != text)
        box->setText(text);
}

void TaxCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void TaxCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem shown = option;
    const QString placeholder = index.data(TaxTableModel::PlaceholderRole).toString();
    if (!placeholder.isEmpty() && index.data(Qt::DisplayRole).toString().isEmpty()) {
        // An empty "up to" reads as what it means, greyed as a placeholder.
        initStyleOption(&shown, index);
        shown.text = placeholder;
        shown.palette.setColor(QPalette::Text, option.palette.color(QPalette::PlaceholderText));
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    if (index.data(TaxTableModel::BadCellRole).toBool()) {
        painter->save();
        QPen pen(QColor(0xda, 0x44, 0x53)); // the red of a negative text in Breeze
        pen.setWidth(2);
        painter->setPen(pen);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

bool TaxCellDelegate::eventFilter(QObject* editor, QEvent* event) {
    // The delegate would take Escape to undo the cell's edit, which the
    // model already holds; the window's Escape closes it instead.
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return false;
    return QStyledItemDelegate::eventFilter(editor, event);
}

QSize TaxCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        text = index.data(TaxTableModel::PlaceholderRole).toString();
    if (index.data(Qt::CheckStateRole).isValid())
        return size;
    if (index.data(Qt::TextAlignmentRole).isValid() && text.size() < kWidestFigure.size())
        text = kWidestFigure;
    // The editor's own margins and its cursor besides the text, so that a
    // number typed in shows whole ("12.570", not "2.570").
    const QFontMetrics metrics(option.font);
    const int margins = 2 * (QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4);
    size.setWidth(std::max(size.width(), metrics.horizontalAdvance(text) + margins + metrics.averageCharWidth()));
    return size;
}

} // namespace tallimo
