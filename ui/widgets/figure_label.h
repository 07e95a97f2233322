#pragma once

#include <QLabel>

namespace tallimo {

// A label that shows a figure rather than a caption (the tax amount).
// Assistive tools read it as read-only text under a name of its own, so
// that a screen reader says what the figure is before the figure
// (ReadOnlyTextAccessible).
class FigureLabel : public QLabel {
    Q_OBJECT

public:
    explicit FigureLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

} // namespace tallimo
