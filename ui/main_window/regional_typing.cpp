#include "ui/main_window/regional_typing.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

namespace tallimo {
namespace {

// The standard context menu's Paste as QLineEdit words it.
const char* const kQtContext = "QLineEdit";
const char* const kQtPaste = "&Paste";

bool isSpaceMark(QChar c) {
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

} // namespace

RegionalTyping::RegionalTyping(RegionalSymbols symbols, QObject* parent)
    : QObject(parent), symbols_(std::move(symbols)) {}

void RegionalTyping::watch(QLineEdit& box) { box.installEventFilter(this); }

QString RegionalTyping::boxText(const QString& typed, const RegionalSymbols& symbols) {
    const QString decimal = QString::fromStdU16String(symbols.decimal);
    const QString grouping = QString::fromStdU16String(symbols.grouping);
    // Where digits are grouped with a space, people type an ordinary space
    // and paste a no-break one of either width: all three are the mark.
    const bool spaceGroups = grouping.size() == 1 && isSpaceMark(grouping.front());
    QString text;
    text.reserve(typed.size());
    for (const QChar c : typed) {
        if (decimal.size() == 1 && c == decimal.front()) {
            text += u'.';
        } else if ((grouping.size() == 1 && c == grouping.front()) || (spaceGroups && isSpaceMark(c))) {
            continue;
        } else {
            text += c;
        }
    }
    return text;
}

bool RegionalTyping::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr || box->isReadOnly()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return typeKey(*box, static_cast<const QKeyEvent&>(*event));
    case QEvent::ContextMenu:
        showContextMenu(*box, static_cast<const QContextMenuEvent&>(*event));
        return true;
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
            box->rect().contains(mouse.position().toPoint())) {
            box->deselect();
            paste(*box, true);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

bool RegionalTyping::typeKey(QLineEdit& box, const QKeyEvent& key) const {
    if (key.matches(QKeySequence::Paste)) {
        paste(box, false);
        return true;
    }
    const QString typed = key.text();
    if (typed.isEmpty() || !typed.front().isPrint() ||
        (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    const QString text = boxText(typed, symbols_);
    if (text == typed) {
        return false;
    }
    // A grouping mark alone changes nothing: the text and the selection
    // stay, and nothing is recalculated.
    if (!text.isEmpty()) {
        box.insert(text);
    }
    return true;
}

void RegionalTyping::paste(QLineEdit& box, bool selection) const {
    const QString clip = QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
    if (!clip.isEmpty() || box.hasSelectedText()) {
        box.insert(boxText(clip, symbols_));
    }
}

void RegionalTyping::showContextMenu(QLineEdit& box, const QContextMenuEvent& event) const {
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    // The menu's Paste goes through the marks as Ctrl+V does.
    // Qt's own words for it, from Qt's translations: the action has no name.
    const QString pasteText = QCoreApplication::translate(kQtContext, kQtPaste);
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(pasteText)) {
            disconnect(action, &QAction::triggered, &box, nullptr);
            connect(action, &QAction::triggered, &box, [this, &box] { paste(box, false); });
        }
    }
    menu->exec(event.globalPos());
}

} // namespace tallimo
