#include "ui/main_window/main_window_colours.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "ui/widgets/banner_picture.h"
#include "ui/widgets/etched_frame.h"

namespace tallimo {
namespace {

// Fills the widget's whole rectangle with back (drawn or not by its style).
// A button, the check box included, fills with the Button colour.
void setBack(QWidget* widget, const QColor& back) {
    widget->setAutoFillBackground(true);
    // Most controls already take that colour from their frame; a palette of
    // their own would cost a copy and a resolve each, and change nothing.
    const QPalette& inherited = widget->palette();
    if (inherited.color(QPalette::Window) == back && inherited.color(widget->backgroundRole()) == back) {
        return;
    }
    QPalette palette = inherited;
    palette.setColor(QPalette::Window, back);
    palette.setColor(widget->backgroundRole(), back);
    widget->setPalette(palette);
}

void setCaptionText(QWidget* widget, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

// A text box draws its inside in Base and its text in Text; without a border
// the style may leave a rim, which the filled Window colour covers.
void setBoxColours(QWidget* box, const QColor& back, const QColor* text) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Window, back);
    if (text != nullptr) {
        palette.setColor(QPalette::Text, *text);
    }
    box->setPalette(palette);
    box->setAutoFillBackground(true);
}

} // namespace

QPalette MainWindowColours::classicScheme() {
    const QColor buttonFace(212, 208, 200);
    const QColor shadow3d(128, 128, 128);
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor grayText(128, 128, 128);

    QPalette scheme;
    const struct {
        QPalette::ColorRole role;
        QColor colour;
    } roles[] = {
        {QPalette::Window, buttonFace},
        {QPalette::WindowText, black},
        {QPalette::Base, white},
        {QPalette::AlternateBase, buttonFace},
        {QPalette::Text, black},
        {QPalette::Button, buttonFace},
        {QPalette::ButtonText, black},
        {QPalette::BrightText, white},
        {QPalette::Light, white},
        {QPalette::Midlight, buttonFace},
        {QPalette::Mid, QColor(160, 160, 160)},
        {QPalette::Dark, shadow3d},
        {QPalette::Shadow, QColor(64, 64, 64)},
        {QPalette::Highlight, QColor(10, 36, 106)},
        {QPalette::HighlightedText, white},
        {QPalette::Link, QColor(0, 0, 255)},
        {QPalette::LinkVisited, QColor(128, 0, 128)},
        {QPalette::ToolTipBase, QColor(255, 255, 225)},
        {QPalette::ToolTipText, black},
        {QPalette::PlaceholderText, grayText},
    };
    for (const auto& entry : roles) {
        scheme.setColor(entry.role, entry.colour);
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        scheme.setColor(QPalette::Disabled, role, grayText);
    }
    return scheme;
}

void MainWindowColours::applyToContainers(const MainWindowWidgets& w) {
    // Every role is set, so the desktop's palette reaches no control inside.
    w.client->setPalette(classicScheme());
    setBack(w.client, kWindowBack);
    setBack(w.backdrop, kBackdropBack);
    for (EtchedFrame* frame : w.groups) {
        setBack(frame, kGroupBack);
    }
}

void MainWindowColours::apply(const MainWindowWidgets& w) {
    const QPalette scheme = classicScheme();
    const QColor shadow = scheme.color(QPalette::Dark);
    const QColor windowBack = scheme.color(QPalette::Base);

    setBack(w.banner, kBackdropBack);
    for (EtchedFrame* frame : w.groups) {
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            setBack(label, kGroupBack);
        }
    }
    setCaptionText(w.afterSavingHeading, shadow);
    setCaptionText(w.taxAmountLabel, shadow);
    setBack(w.noticeLabel, kBackdropBack);
    setCaptionText(w.noticeLabel, kNoticeText);
    setBack(w.offTaxBox, kGroupBack);
    setBoxColours(w.box(Field::BeforeTax), kGroupBack, nullptr);
    setBoxColours(w.box(Field::AfterTax), kAfterTaxBack, &kAfterTaxText);
    for (int i = 0; i < 3; ++i) {
        setBoxColours(w.box(afterSavingField(i)), shadow, &windowBack);
    }
    setBoxColours(w.statisticsBox, shadow, &windowBack);
}

} // namespace tallimo
