#pragma once

#include <QObject>
#include <QString>

#include <bitset>
#include <functional>

#include "model/calculator.h"
#include "ui/texts/display_text.h"
#include "ui/main_window/main_window_widgets.h"

namespace tallimo {

// Keeps the main window's controls and the calculator in step. A change the
// user makes to a box (a key, a deletion, a paste, a cut, an undo, or a text
// set, inserted or deleted by an assistive tool) goes to the calculator as
// one assignment, which runs the field's handler; a click on Off Tax, or its
// Toggle or Press action, sets Off Tax. A read-only box refuses a text from
// outside and keeps the calculator's. Whatever the calculator then changed is written back
// into the controls, and only that, without running a handler again. The box
// the user edits keeps its text, cursor, selection and undo history, since
// the calculator keeps the text it was given. While tax bands are set, the
// tax rate box shows the effective rate and is read-only; the calculator
// keeps the flat rate typed before.
class FieldBinding final : public QObject, public CalculatorObserver {
    Q_OBJECT

public:
    // window receives the window title.
    FieldBinding(Calculator& calculator, const MainWindowWidgets& widgets, QWidget& window);
    ~FieldBinding() override;

    FieldBinding(const FieldBinding&) = delete;
    FieldBinding& operator=(const FieldBinding&) = delete;

    // Writes every field, Off Tax and the captions into the controls.
    void showAll();

    // Runs a command that changes many fields (a load) as one change: the
    // controls show only where each field ends up, each written once.
    void runAsOneChange(const std::function<void()>& command);

    void fieldTextChanged(Field field) override;
    void offTaxChanged() override;
    void captionChanged(Caption caption) override;
    void titleChanged() override;

    // A window title as Qt takes it, where "[*]" is a placeholder.
    static QString windowTitleText(const QString& title);

signals:
    // The controls show the calculator's figures after a change.
    void changesShown();

private:
    // Runs one user change through the calculator, then shows its results.
    template <typename Change>
    void runUserChange(Change change);
    // A box's text changed, by the user or by the binding itself.
    void boxChanged(Field field, const QString& text);
    // Puts the calculator's text back into a read-only box.
    void refuseChange(Field field);
    void showPending();
    void showField(Field field);
    // Says in the box's accessible description what extra payments and the
    // payments per year make of it, where there are any.
    void describePayTerms(Field field, QLineEdit& box);
    void showCaption(Caption caption);
    void showOffTax();
    // The tax rate box as the tables have it: the flat rate to edit, or with
    // bands the effective rate, read-only.
    void showRateBox();

    Calculator& calculator_;
    MainWindowWidgets widgets_;
    QWidget& window_;
    // What changed while a user change ran; shown once it has ended.
    std::bitset<kFieldCount> pendingFields_;
    std::bitset<2> pendingCaptions_;
    bool pendingTitle_ = false;
    bool pendingOffTax_ = false;
    // The rate box's accessible name while it takes the flat rate.
    QString editableRateName_;
    int userChangeDepth_ = 0;
    // Set while the binding writes a control, whose signals then say nothing
    // about the user.
    int showing_ = 0;
};

} // namespace tallimo
