#pragma once

#include <QWidget>

namespace tallimo {

struct ChartFigures;

// The first picture on screen: where the pay goes. A screen reader reads its
// parts with their amounts as the picture's description.
class SplitView : public QWidget {
    Q_OBJECT

public:
    explicit SplitView(const ChartFigures& figures, QWidget* parent = nullptr);

    // The figures have changed: draw and describe them anew.
    void showFigures();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ChartFigures& figures_;
};

} // namespace tallimo
