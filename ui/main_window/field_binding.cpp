#include "ui/main_window/field_binding.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>

#include "ui/main_window/main_window_tr.h"
#include "ui/widgets/caption_room.h"
#include "ui/texts/statistics_text.h"
#include "ui/texts/window_title.h"
#include "ui/texts/window_captions.h"
#include "ui/texts/tax_table_texts.h"
#include "ui/main_window/main_window_tr.h"

namespace tallimo {

FieldBinding::FieldBinding(Calculator& calculator, const MainWindowWidgets& widgets, QWidget& window)
    : calculator_(calculator), widgets_(widgets), window_(window) {
    for (Field field : kAllFields) {
        QLineEdit* box = widgets_.box(field);
        if (box == nullptr) {
            continue;
        }
        // textChanged comes for every change of the text: the user's typing,
        // and a screen reader or voice control writing through the
        // accessibility interface, which sets the text as a program would.
        connect(box, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { boxChanged(field, text); });
    }
    connect(widgets_.statisticsBox, &QTextEdit::textChanged, this, [this] {
        if (showing_ == 0) {
            refuseChange(Field::Statistics);
        }
    });
    // toggled comes for a click (mouse or space bar) and for the Toggle and
    // Press actions of an assistive tool; showOffTax blocks it.
    connect(widgets_.offTaxBox, &QCheckBox::toggled, this, [this](bool checked) {
        runUserChange([&] { calculator_.setOffTax(checked); });
    });
    calculator_.setObserver(this);
}

FieldBinding::~FieldBinding() { calculator_.setObserver(nullptr); }

void FieldBinding::showAll() {
    pendingFields_.set();
    pendingCaptions_.set();
    pendingTitle_ = true;
    pendingOffTax_ = true;
    showPending();
}

void FieldBinding::fieldTextChanged(Field field) {
    pendingFields_.set(static_cast<std::size_t>(indexOf(field)));
    if (userChangeDepth_ == 0) {
        showPending();
    }
}

void FieldBinding::offTaxChanged() {
    pendingOffTax_ = true;
    if (userChangeDepth_ == 0) {
        showPending();
    }
}

void FieldBinding::captionChanged(Caption caption) {
    pendingCaptions_.set(static_cast<std::size_t>(caption));
    if (userChangeDepth_ == 0) {
        showPending();
    }
}

void FieldBinding::titleChanged() {
    pendingTitle_ = true;
    if (userChangeDepth_ == 0) {
        showPending();
    }
}

void FieldBinding::boxChanged(Field field, const QString& text) {
    if (showing_ != 0) {
        return; // the binding itself shows the calculator's text
    }
    if (widgets_.box(field)->isReadOnly()) {
        refuseChange(field);
        return;
    }
    runUserChange([&] { calculator_.assign(field, text.toStdU16String()); });
}

void FieldBinding::refuseChange(Field field) {
    // A read-only box takes no text from outside: the keyboard cannot reach
    // it, and the accessibility interface writes past its read-only flag.
    showField(field);
}
void FieldBinding::runAsOneChange(const std::function<void()>& command) { runUserChange(command); }

template <typename Change>
void FieldBinding::runUserChange(Change change) {
    // The handlers of one change may rewrite a field several times; the
    // controls show only where each field ends up.
    ++userChangeDepth_;
    change();
    --userChangeDepth_;
    if (userChangeDepth_ == 0) {
        showPending();
    }
}

void FieldBinding::showPending() {
    for (Field field : kAllFields) {
        const auto bit = static_cast<std::size_t>(indexOf(field));
        if (pendingFields_.test(bit)) {
            pendingFields_.reset(bit);
            showField(field);
        }
    }
    for (Caption caption : {Caption::AfterSavingHeading, Caption::TaxAmount}) {
        const auto bit = static_cast<std::size_t>(caption);
        if (pendingCaptions_.test(bit)) {
            pendingCaptions_.reset(bit);
            showCaption(caption);
        }
    }
    if (pendingTitle_) {
        pendingTitle_ = false;
        window_.setWindowTitle(windowTitleText(windowTitle(calculator_)));
    }
    if (pendingOffTax_) {
        pendingOffTax_ = false;
        showOffTax();
    }
    showRateBox();
    emit changesShown();
}

void FieldBinding::showField(Field field) {
    ++showing_;
    const std::u16string& text = calculator_.text(field);
    if (field == Field::Statistics) {
        const QString shown = statisticsText(text);
        if (widgets_.statisticsBox->toPlainText() != shown) {
            widgets_.statisticsBox->setPlainText(shown);
        }
        --showing_;
        return;
    }
    QLineEdit* box = widgets_.box(field);
    QString shown = QString::fromStdU16String(text);
    if (field == Field::TaxRate && !calculator_.taxTables().bands.empty()) {
        const std::optional<double> rate = calculator_.state().effectiveRate;
        shown = rate ? QString::fromStdU16String(FormatPattern(*rate, kPatternGrouped, calculator_.symbols()))
                     : QString();
    }
    // The box the user edits already holds its text; rewriting it would move
    // the cursor and drop the undo history.
    if (box->text() != shown) {
        box->setText(shown);
        // Like a text box of the platform, show a new text from its start.
        box->setCursorPosition(0);
    }
    describePayTerms(field, *box);
    --showing_;
}

void FieldBinding::describePayTerms(Field field, QLineEdit& box) {
    // The layout stays as it is; a screen reader hears what the salaries
    // hold and what the month box is.
    const PayTerms& terms = calculator_.payTerms();
    const RegionalSymbols& symbols = calculator_.symbols();
    QString description;
    if ((field == Field::BeforeTax || field == Field::AfterTax) && !terms.extras.empty()) {
        description = MainWindowTr::tr("Includes extra payments of %1 a year on top of the pay in the pay boxes")
                          .arg(QString::fromStdU16String(
                              FormatPattern(calculator_.state().extraPayments, kPatternGrouped, symbols)));
    } else if (field == Field::PayPerMonth && terms.paymentsPerYear != 12) {
        description = MainWindowTr::tr("One regular payment of %1 a year").arg(TaxTableTexts::paymentsPerYear(calculator_));
    }
    if (box.accessibleDescription() != description)
        box.setAccessibleDescription(description);
}

void FieldBinding::showRateBox() {
    QLineEdit* box = widgets_.box(Field::TaxRate);
    const bool effective = !calculator_.taxTables().bands.empty();
    if (effective != box->isReadOnly()) {
        if (effective) {
            editableRateName_ = box->accessibleName();
            box->setReadOnly(true);
            box->setAccessibleName(MainWindowTr::tr("Effective tax rate in percent, read-only"));
        } else {
            box->setReadOnly(false);
            box->setAccessibleName(editableRateName_);
        }
    }
    showField(Field::TaxRate);
}

void FieldBinding::showCaption(Caption caption) {
    switch (caption) {
    case Caption::AfterSavingHeading:
        widgets_.afterSavingHeading->setText(afterSavingHeadingText(calculator_.afterSavingHeadingShown()));
        giveCaptionRoomAbove(*widgets_.afterSavingHeading);
        break;
    case Caption::TaxAmount:
        widgets_.taxAmountLabel->setText(displayText(calculator_.taxAmountCaption()));
        break;
    }
}

void FieldBinding::showOffTax() {
    const QSignalBlocker blocker(widgets_.offTaxBox);
    widgets_.offTaxBox->setChecked(calculator_.offTax());
}

QString FieldBinding::windowTitleText(const QString& title) {
    // Qt drops a lone "[*]" from a title and shows "[*][*]" as "[*]".
    QString shown = title;
    shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return shown;
}

} // namespace tallimo
