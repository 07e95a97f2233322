#pragma once

#include <QLineEdit>

namespace tallimo {

// A box of the main window that shows a result: read-only and without a
// border. Assistive tools read it as read-only text and find nothing in it
// to edit (ReadOnlyTextAccessible).
class ResultBox : public QLineEdit {
    Q_OBJECT

public:
    explicit ResultBox(QWidget* parent = nullptr);
};

} // namespace tallimo
