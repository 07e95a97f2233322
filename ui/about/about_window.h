#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/about/about_drag.h"
#include "ui/widgets/scaled_picture.h"

class QTextEdit;

namespace tallimo {

// The About window: a borderless 200 x 320 window over its background
// picture, with the name, version and the maker's addresses in a text box.
// It is moved by dragging its surface with the left button and closed by a
// left press on the close mark in its top-right corner, or by Escape. At
// most one is open.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the About window: opens a new one, centred on the screen, when
    // none is open, else brings the open one to the front.
    static AboutWindow* showAbout();

    // The open About window, or null when none is open.
    static AboutWindow* instance();

    // The text the box receives at each activation: six lines joined by
    // CR LF, none after the last.
    static QString aboutText();

    ~AboutWindow() override;

    QTextEdit* textBox() const { return text_; }
    const AboutDrag& drag() const { return drag_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AboutWindow();

    // Colours and text of the box, set again each time the window turns active.
    void activate();

    QTextEdit* text_ = nullptr;
    ScaledPicture background_;
    AboutDrag drag_;

    static QPointer<AboutWindow> openWindow_;
};

} // namespace tallimo
