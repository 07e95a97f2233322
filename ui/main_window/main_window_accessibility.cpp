#include "ui/main_window/main_window_accessibility.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "ui/compare/compare_window.h"
#include "ui/main_window/main_window_tr.h"
#include "ui/widgets/banner_accessible.h"
#include "ui/widgets/banner_picture.h"
#include "ui/widgets/etched_frame.h"
#include "ui/widgets/figure_label.h"
#include "ui/widgets/read_only_text_accessible.h"
#include "ui/widgets/result_box.h"
#include "ui/texts/window_captions.h"

namespace tallimo {
namespace {

// A caption on one line, as a reader speaks it.
QString spoken(const QString& caption) { return caption.simplified(); }

// Qt asks with each class name of an object, the most derived first.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultBox::staticMetaObject.className())) {
        return new ReadOnlyTextAccessible(static_cast<ResultBox*>(object));
    }
    if (className == QLatin1String(FigureLabel::staticMetaObject.className())) {
        return new ReadOnlyTextAccessible(static_cast<FigureLabel*>(object));
    }
    if (className == QLatin1String(BannerPicture::staticMetaObject.className())) {
        return new BannerAccessible(static_cast<BannerPicture*>(object));
    }
    return nullptr;
}

} // namespace

void MainWindowAccessibility::installInterfaces() {
    // Qt installs a factory once however often it is asked.
    QAccessible::installFactory(&interfaceFor);
    CompareWindow::installAccessibleInterface();
}

void MainWindowAccessibility::describe(const MainWindowWidgets& widgets) {
    // Each box and the label left of it.
    for (const FieldCaption& pair : kFieldCaptions) {
        QLabel* caption = widgets.labelBeside(pair.box);
        QLineEdit* box = widgets.box(pair.box);
        caption->setBuddy(box);
        box->setAccessibleName(spoken(caption->text()));
    }
    // Its label reads "Tax Amount", but the box holds the tax rate: a reader
    // names what the figure is, and keeps the caption as its description.
    QLineEdit* taxRate = widgets.box(Field::TaxRate);
    taxRate->setAccessibleDescription(taxRate->accessibleName());
    taxRate->setAccessibleName(MainWindowTr::tr("Tax rate in percent"));
    // The tax amount is read as its figure under the name of what it is.
    widgets.taxAmountLabel->setAccessibleName(MainWindowTr::tr("Tax amount"));

    // A box of the pay after saving is named by the label of the row it
    // stands in and the column's heading.
    const QString column = spoken(widgets.afterSavingHeading->text());
    for (const AfterSavingRow& row : kAfterSavingRows) {
        widgets.box(row.afterSaving)
            ->setAccessibleName(spoken(widgets.labelBeside(row.pay)->text()) +
                                QStringLiteral(", ") + column);
    }

    widgets.statisticsBox->setAccessibleName(MainWindowTr::tr("Statistics"));
    widgets.offTaxBox->setAccessibleName(spoken(widgets.offTaxBox->text()));
    widgets.banner->setAccessibleName(QStringLiteral("Tallimo"));
    widgets.banner->setAccessibleDescription(MainWindowTr::tr("Click for the About window"));
    for (EtchedFrame* frame : widgets.groups) {
        frame->setAccessibleName(frame->title());
    }
}

} // namespace tallimo
