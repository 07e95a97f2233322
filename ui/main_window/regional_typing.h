#pragma once

#include <QObject>
#include <QString>

#include "model/number_text.h"

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

namespace tallimo {

// Lets people type and paste numbers into the main window's boxes as they
// write them, while the boxes keep the one form that settings files hold:
// the regional decimal mark goes in as ".", the regional grouping mark is
// left out (a typed one is a key that does nothing), and every other
// character goes in as typed. Texts that the program sets stay as they are.
class RegionalTyping final : public QObject {
    Q_OBJECT

public:
    RegionalTyping(RegionalSymbols symbols, QObject* parent);

    // Watches the keys, pastes and context menu of an editable box.
    void watch(QLineEdit& box);

    // What goes into a box for a typed or pasted text.
    static QString boxText(const QString& typed, const RegionalSymbols& symbols);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Pastes the clipboard's text (or the selection's, on X11's middle
    // click) into the box with the marks changed.
    void paste(QLineEdit& box, bool selection) const;
    bool typeKey(QLineEdit& box, const QKeyEvent& key) const;
    void showContextMenu(QLineEdit& box, const QContextMenuEvent& event) const;

    RegionalSymbols symbols_;
};

} // namespace tallimo
