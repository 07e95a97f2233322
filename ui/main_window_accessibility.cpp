#include "ui/main_window_accessibility.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <array>
#include <cstddef>

#include "model/window_captions.h"
#include "ui/banner_picture.h"
#include "ui/etched_frame.h"

namespace tallimo {
namespace {

// A box and a label that names it.
struct LabelledBox {
    const char* label;
    Field box;
};

// A box of the pay after saving and the label of the row it stands in; the
// column's heading is added to its name.
constexpr auto kAfterSaving = [] {
    std::array<LabelledBox, std::size(kAfterSavingRows)> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = {captionBeside(kAfterSavingRows[i].pay)->label, kAfterSavingRows[i].afterSaving};
    }
    return boxes;
}();

QLabel* label(const MainWindowWidgets& widgets, const char* name) {
    return widgets.backdrop->findChild<QLabel*>(QString::fromLatin1(name));
}

// A caption on one line, as a reader speaks it.
QString spoken(const QString& caption) { return caption.simplified(); }

} // namespace

void MainWindowAccessibility::describe(const MainWindowWidgets& widgets) {
    // Each box and the label left of it.
    for (const FieldCaption& pair : kFieldCaptions) {
        QLabel* caption = label(widgets, pair.label);
        QLineEdit* box = widgets.box(pair.box);
        caption->setBuddy(box);
        box->setAccessibleName(spoken(caption->text()));
    }
    // Its label reads "Tax Amount", but the box holds the tax rate: a reader
    // names what the figure is, and keeps the caption as its description.
    QLineEdit* taxRate = widgets.box(Field::TaxRate);
    taxRate->setAccessibleDescription(taxRate->accessibleName());
    taxRate->setAccessibleName(QStringLiteral("Tax rate in percent"));
    widgets.taxAmountLabel->setAccessibleDescription(QStringLiteral("Tax amount"));

    const QString column = spoken(widgets.afterSavingHeading->text());
    for (const LabelledBox& pair : kAfterSaving) {
        widgets.box(pair.box)->setAccessibleName(spoken(label(widgets, pair.label)->text()) +
                                                 QStringLiteral(", ") + column);
    }

    widgets.statisticsBox->setAccessibleName(QStringLiteral("Statistics"));
    widgets.offTaxBox->setAccessibleName(widgets.offTaxBox->text());
    widgets.banner->setAccessibleName(QStringLiteral("Tallimo"));
    widgets.banner->setAccessibleDescription(QStringLiteral("Click for the About window"));
    for (EtchedFrame* frame : widgets.groups) {
        frame->setAccessibleName(frame->title());
    }
}

} // namespace tallimo
