#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "settings/dialogs.h"
#include "support/scripted_dialogs.h"
#include "ui/main_window/main_window.h"

// Failure messages show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tallimo::test {

// "." and "," as the regional symbols, whatever the test machine's locale.
inline std::unique_ptr<MainWindow> makeMainWindow(Dialogs* dialogs = nullptr) {
    return std::make_unique<MainWindow>(dialogs, RegionalSymbols{u".", u","});
}

// Shows the window and waits until it has the keyboard.
inline void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The text a named control shows: a box's text, a label's caption, the
// statistics text with its lines joined by "\n".
inline QString shownText(const QWidget& window, const char* name) {
    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* text = qobject_cast<QTextEdit*>(widget)) return text->toPlainText();
    ADD_FAILURE() << "no control named " << name;
    return {};
}

inline QString q(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text));
}

// Replaces the text of a box by typing, key by key, as a user would.
inline void retype(QLineEdit* box, const QString& keys) {
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (keys.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(box, keys);
    }
}

} // namespace tallimo::test
