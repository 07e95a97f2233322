#include "ui/form1_accessibility.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "ui/banner_picture.h"
#include "ui/etched_frame.h"

namespace tallimo {
namespace {

// Each box and the label left of it.
struct LabelledBox {
    const char* label;
    Field box;
};

constexpr LabelledBox kLabelledBoxes[] = {
    {"Label1", Field::wInp0},  {"Label3", Field::wInp1},  {"Label2", Field::wInp2},
    {"Label9", Field::wInp3},  {"Label6", Field::wPay0},  {"Label4", Field::wPay1},
    {"Label5", Field::wPay2},  {"Label7", Field::wPay3},  {"Label8", Field::wPay4},
    {"Label10", Field::sMon0}, {"Label11", Field::sMon1}, {"Label12", Field::sMon2},
    {"Label14", Field::TextBT}, {"Label15", Field::Text2}, {"Label17", Field::TextAT},
};

// The pay after saving stands in the rows of the weekly, monthly and
// yearly pay, under the column heading Label13.
constexpr LabelledBox kAfterSaving[] = {
    {"Label5", Field::vPayS0}, {"Label7", Field::vPayS1}, {"Label8", Field::vPayS2}};

QLabel* label(const Form1Widgets& widgets, const char* name) {
    return widgets.Frame1->findChild<QLabel*>(QString::fromLatin1(name));
}

// A caption on one line, as a reader speaks it.
QString spoken(const QString& caption) { return caption.simplified(); }

} // namespace

void Form1Accessibility::describe(const Form1Widgets& widgets) {
    for (const LabelledBox& pair : kLabelledBoxes) {
        QLabel* caption = label(widgets, pair.label);
        QLineEdit* box = widgets.box(pair.box);
        caption->setBuddy(box);
        box->setAccessibleName(spoken(caption->text()));
    }
    // Its label reads "Tax Amount", but the box holds the tax rate: a reader
    // names what the figure is, and keeps the caption as its description.
    QLineEdit* taxRate = widgets.box(Field::Text2);
    taxRate->setAccessibleDescription(taxRate->accessibleName());
    taxRate->setAccessibleName(QStringLiteral("Tax rate in percent"));
    widgets.Label18->setAccessibleDescription(QStringLiteral("Tax amount"));

    const QString column = spoken(widgets.Label13->text());
    for (const LabelledBox& pair : kAfterSaving) {
        widgets.box(pair.box)->setAccessibleName(spoken(label(widgets, pair.label)->text()) +
                                                 QStringLiteral(", ") + column);
    }

    widgets.TextWorkStat->setAccessibleName(QStringLiteral("Statistics"));
    widgets.Check1->setAccessibleName(widgets.Check1->text());
    widgets.Picture1->setAccessibleName(QStringLiteral("Tallimo"));
    widgets.Picture1->setAccessibleDescription(QStringLiteral("Click for the About window"));
    for (EtchedFrame* frame : widgets.frames) {
        frame->setAccessibleName(frame->title());
    }
}

} // namespace tallimo
