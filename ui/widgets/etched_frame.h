#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace tallimo {

// A group frame as classic desktop forms draw it: an etched border line
// whose top edge runs through the middle of the caption, and the caption
// in bold over that line. Only the caption is bold: the controls inside
// keep the frame's own, regular font.
class EtchedFrame : public QWidget {
    Q_OBJECT

public:
    explicit EtchedFrame(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    const QString& title() const { return title_; }
    QFont titleFont() const;
    // Where the caption is drawn, in the frame's coordinates.
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

} // namespace tallimo
