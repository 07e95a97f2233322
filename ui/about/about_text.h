#pragma once

#include <QTextEdit>

namespace tallimo {

// The text of the About window: read-only lines that can be selected. Every
// press, release and move of the mouse over it stays with it, whatever the
// button, so none reaches the window's close and drag handling beneath.
class AboutText final : public QTextEdit {
    Q_OBJECT

public:
    explicit AboutText(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace tallimo
