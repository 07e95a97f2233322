#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace tallimo::test {

// The editor of a cell, opened by the keyboard: the cell made current, and
// F2 where that does not open it already.
inline QLineEdit* editCell(QTableView* view, int row, int column) {
    const QModelIndex cell = view->model()->index(row, column);
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(cell);
    if (view->indexWidget(cell) == nullptr)
        QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
    EXPECT_NE(editor, nullptr) << "no editor in row " << row << ", column " << column;
    return editor;
}

// What a cell shows.
inline QString cellText(const QTableView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
}

// Presses a button by the keyboard: Tab focus, then the space bar.
inline void press(QPushButton* button) {
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
}

} // namespace tallimo::test
